#pragma once
// The directory service's description (WSDL) as the client keeps it: names
// exactly as the description writes them, namespace prefixes included, lists
// in the description's order.

#include <QString>
#include <QStringList>
#include <vector>

struct ComplexTypeElement {
    QString name; // the element's first attribute, in the order written
    QString type; // its second attribute
};

struct ComplexType {
    QString name;
    std::vector<ComplexTypeElement> elements;
    bool is_array = false;
    QString base;       // the restriction's base
    QString ref;        // the array attribute's "ref"
    QString array_type; // its "wsdl:arrayType", "tns:Thing[]"
};

struct MessagePart {
    QString name;
    QString type;
};

struct ServiceMessage {
    QString name;
    std::vector<MessagePart> parts;
};

struct PortTypeOperation {
    QString name;
    QString documentation;
    QString input_message;  // "tns:getTrsDetails"
    QString output_message; // "tns:getTrsDetailsResponse"
};

struct SoapBodyUse {
    QString use;
    QString name_space;
    QString encoding_style;
};

struct BindingOperation {
    QString name;
    QString soap_action;
    QString style;
    SoapBodyUse input;
    SoapBodyUse output;
};

struct ServiceDescription {
    // Namespaces of the root element.
    QString xmlns, xmlns_soap, xmlns_soap_enc, xmlns_soap_env, xmlns_wsdl, xmlns_tns, xmlns_xsi;
    QString target_namespace;
    // Schema.
    QString schema_target_namespace;
    QStringList schema_imports;
    std::vector<ComplexType> complex_types;
    std::vector<ServiceMessage> messages;
    // Port type.
    QString port_type_name;
    std::vector<PortTypeOperation> port_type_operations;
    // Binding.
    QString binding_name, binding_type, binding_style, binding_transport;
    std::vector<BindingOperation> binding_operations;
    // Service.
    QString service_name, port_name, port_binding, port_address;
};

inline ServiceDescription g_service_description;

namespace ModRRSoap {

// Parses a description into `out` as the client reads it. Returns "" when the
// whole description was read, and otherwise the error that stopped the parse
// ("<number> - <description>"; what was filled so far stays). A text that is
// not well-formed XML, or whose "definitions" has no children, stops the parse
// silently with "" and the tables as they were.
QString parse_description(const QString& text, ServiceDescription& out);

} // namespace ModRRSoap
