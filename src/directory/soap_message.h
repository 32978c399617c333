#pragma once
// SOAP 1.1 RPC/encoded messages of the directory service, as plain trees:
// a request is written from a method and its parameters, a reply is read
// into the method response's return values. Elements of a reply are matched
// by their local name, so the service may choose its namespace prefixes.

#include <QByteArray>
#include <QString>
#include <vector>

namespace soap {

// One element of a message: a value, or a structure or array of children.
struct Node {
    QString name;  // local name in a reply; the element name in a request
    QString value; // the element's text
    bool nil = false;
    // The request's xsi:type ("xsd:int", "SOAP-ENC:Array", ...; "" for none).
    QString type;
    std::vector<Node> children;

    // The first child of that name, or null.
    const Node* child(const QString& child_name) const;
    bool has_children() const { return !children.empty(); }
};

// A request parameter or child of one.
Node int_param(const QString& name, qint32 value);
Node text_param(const QString& name, const QString& value);
Node double_param(const QString& name, double value);
Node struct_param(const QString& name, std::vector<Node> children, const QString& type = {});

// The request envelope: the method element in its namespace, holding the
// parameters in their order.
QByteArray build_request(const QString& method, const QString& method_namespace,
                         const std::vector<Node>& params);

struct Reply {
    bool well_formed = false; // an envelope with a body was read
    bool fault = false;       // the body's first element is a Fault
    QString fault_code;
    QString fault_string;
    QString first_element;     // local name of the body's first element
    std::vector<Node> returns; // the children of that element, in order
};

// Reads a reply; never throws. Nesting deeper than kMaxDepth is cut there.
constexpr int kMaxDepth = 64;
Reply parse_reply(const QByteArray& text);

} // namespace soap
