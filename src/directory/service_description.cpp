/*
 * Parses a WSDL service description held in text into a ServiceDescription using pugixml.
 * parse_description loads the text, finds the definitions root, reads its required namespace
 * attributes, then hands each top-level types, message, portType, binding and service element to
 * its reader. A required element or attribute that is missing throws ParseStop out of any reader;
 * the throw is caught once at the top and turned into text such as "91 - Element port not found".
 * Elements are matched by their exact qualified names, prefixes included. An empty return string
 * means no error was reported.
 */
#include "directory/service_description.h"

#include <pugixml.hpp>

#include <cstring>
#include <stdexcept>

namespace ModRRSoap {

namespace {

// A part the parse reads is missing: the parse stops with this error.
struct ParseStop : std::runtime_error {
    // Error number placed before the message in the returned text; every throw here uses 91.
    int number;
    ParseStop(int n, const std::string& what) : std::runtime_error(what), number(n) {}
};

QString text_of(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString local_name(const char* qualified) {
    // Uses the last colon, so "xsd:all" gives "all" and a name with no colon is returned whole.
    const char* colon = std::strrchr(qualified, ':');
    return text_of(colon ? colon + 1 : qualified);
}

// Every element of that qualified name below `node` (not the node itself),
// in document order: the "//name" search on a detached copy.
std::vector<pugi::xml_node> descendants(const pugi::xml_node& node, const char* name) {
    std::vector<pugi::xml_node> found;
    // Iterative depth-first walk: go down to a first child when there is one, otherwise climb
    // until a next sibling exists, stopping on climbing back to node.
    pugi::xml_node n = node.first_child();
    while (n) {
        // Exact text match, so "operation" does not match "soap:operation" and the reverse.
        if (n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0) found.push_back(n);
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        // Climbing stops at node so that siblings of node itself are never visited.
        while (n && n != node && !n.next_sibling())
            n = n.parent();
        if (!n || n == node) break;
        n = n.next_sibling();
    }
    return found;
}

pugi::xml_node first_descendant(const pugi::xml_node& node, const char* name) {
    // Collects every match before taking the first, so the whole subtree is always walked.
    const std::vector<pugi::xml_node> all = descendants(node, name);
    return all.empty() ? pugi::xml_node() : all.front();
}

// The value of a required attribute; a missing one (or a missing element)
// stops the parse.
QString required(const pugi::xml_node& node, const char* element, const char* attribute) {
    // A null node from a failed search lands here, so a missing element and a missing attribute
    // both stop the parse.
    if (!node) throw ParseStop(91, std::string("Element ") + element + " not found");
    const pugi::xml_attribute a = node.attribute(attribute);
    if (!a)
        throw ParseStop(91,
                        std::string("Attribute ") + attribute + " of " + element + " not found");
    return text_of(a.value());
}

QString inner_text(const pugi::xml_node& node) {
    std::string text;
    // Only direct text and CDATA children are joined; text inside nested elements is not included.
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
    return QString::fromStdString(text);
}

void read_types(const pugi::xml_node& types, ServiceDescription& out) {
    // Only the first xsd:schema under types is read.
    const pugi::xml_node schema = first_descendant(types, "xsd:schema");
    out.schema_target_namespace = required(schema, "xsd:schema", "targetNamespace");
    // Cleared per types element, so a later types element replaces an earlier one.
    out.schema_imports.clear();
    out.complex_types.clear();
    // Only direct children of the schema are read; imports and complex types nested deeper are not
    // read.
    for (pugi::xml_node child = schema.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "xsd:import") == 0) {
            out.schema_imports.append(required(child, "xsd:import", "namespace"));
        } else if (std::strcmp(child.name(), "xsd:complexType") == 0) {
            ComplexType type;
            type.name = required(child, "xsd:complexType", "name");
            // The first element child decides the kind of the type. Text and comments before it
            // are skipped.
            pugi::xml_node first;
            for (pugi::xml_node c = child.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element) {
                    first = c;
                    break;
                }
            // A type with no element child, or with a kind other than all or complexContent, is
            // still stored with just its name.
            if (first) {
                const QString kind = local_name(first.name());
                if (kind == QLatin1String("all")) {
                    for (const pugi::xml_node& e : descendants(first, "xsd:element")) {
                        // The first two attributes are taken by position, not by name. Example:
                        // <xsd:element name="sid" type="xsd:int"/> gives {"sid", "xsd:int"};
                        // reordered attributes would swap the pair.
                        const pugi::xml_attribute a1 = e.first_attribute();
                        const pugi::xml_attribute a2 = a1 ? a1.next_attribute() : a1;
                        if (!a1 || !a2) throw ParseStop(91, "Attribute of xsd:element not found");
                        type.elements.push_back({text_of(a1.value()), text_of(a2.value())});
                    }
                } else if (kind == QLatin1String("complexContent")) {
                    // An array type is described by its restriction base and the ref and arrayType
                    // attributes of its first xsd:attribute.
                    type.is_array = true;
                    type.base = required(first_descendant(first, "xsd:restriction"),
                                         "xsd:restriction", "base");
                    const pugi::xml_node attribute = first_descendant(first, "xsd:attribute");
                    type.ref = required(attribute, "xsd:attribute", "ref");
                    type.array_type = required(attribute, "xsd:attribute", "wsdl:arrayType");
                }
            }
            out.complex_types.push_back(std::move(type));
        }
    }
}

void read_message(const pugi::xml_node& message, ServiceDescription& out) {
    ServiceMessage m;
    m.name = required(message, "message", "name");
    // The message is stored before its parts, which are then appended through back(). A stop
    // partway through leaves the message with the parts read so far.
    out.messages.push_back(m);
    for (const pugi::xml_node& part : descendants(message, "part"))
        out.messages.back().parts.push_back(
            {required(part, "part", "name"), required(part, "part", "type")});
}

void read_port_type(const pugi::xml_node& port_type, ServiceDescription& out) {
    out.port_type_name = required(port_type, "portType", "name");
    // Cleared per portType element, so only the last portType's operations remain.
    out.port_type_operations.clear();
    for (const pugi::xml_node& op : descendants(port_type, "operation")) {
        PortTypeOperation o;
        o.name = required(op, "operation", "name");
        const pugi::xml_node doc = first_descendant(op, "documentation");
        // Each operation must have a documentation element; its direct text becomes the
        // operation's documentation.
        if (!doc) throw ParseStop(91, "Element documentation not found");
        o.documentation = inner_text(doc);
        o.input_message = required(first_descendant(op, "input"), "input", "message");
        o.output_message = required(first_descendant(op, "output"), "output", "message");
        out.port_type_operations.push_back(std::move(o));
    }
}

SoapBodyUse body_use(const pugi::xml_node& direction, const char* name) {
    const pugi::xml_node body = first_descendant(direction, "soap:body");
    if (!direction) throw ParseStop(91, std::string("Element ") + name + " not found");
    SoapBodyUse use;
    // All three soap:body attributes are required for each direction.
    use.use = required(body, "soap:body", "use");
    use.name_space = required(body, "soap:body", "namespace");
    use.encoding_style = required(body, "soap:body", "encodingStyle");
    return use;
}

void read_binding(const pugi::xml_node& binding, ServiceDescription& out) {
    out.binding_name = required(binding, "binding", "name");
    out.binding_type = required(binding, "binding", "type");
    const pugi::xml_node soap_binding = first_descendant(binding, "soap:binding");
    // Style and transport come from the first soap:binding in the binding.
    out.binding_style = required(soap_binding, "soap:binding", "style");
    out.binding_transport = required(soap_binding, "soap:binding", "transport");
    // Cleared per binding element, like the port-type operations.
    out.binding_operations.clear();
    // Matches only unprefixed operation elements, so the soap:operation children are not taken as
    // operations.
    for (const pugi::xml_node& op : descendants(binding, "operation")) {
        BindingOperation b;
        b.name = required(op, "operation", "name");
        const pugi::xml_node soap_op = first_descendant(op, "soap:operation");
        b.soap_action = required(soap_op, "soap:operation", "soapAction");
        b.style = required(soap_op, "soap:operation", "style");
        // The input and output bodies are each read from the first such element in the operation.
        b.input = body_use(first_descendant(op, "input"), "input");
        b.output = body_use(first_descendant(op, "output"), "output");
        out.binding_operations.push_back(std::move(b));
    }
}

void read_service(const pugi::xml_node& service, ServiceDescription& out) {
    out.service_name = required(service, "service", "name");
    // Only the first port of the service is read.
    const pugi::xml_node port = first_descendant(service, "port");
    out.port_name = required(port, "port", "name");
    out.port_binding = required(port, "port", "binding");
    // The endpoint address is taken from the first soap:address anywhere in the service, not
    // necessarily from the port read above.
    out.port_address =
        required(first_descendant(service, "soap:address"), "soap:address", "location");
}

} // namespace

QString parse_description(const QString& text, ServiceDescription& out) {
    pugi::xml_document doc;
    const QByteArray bytes = text.toUtf8();
    // Text that is not well-formed XML returns "" with out untouched, the same as a successful
    // parse.
    if (!doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), pugi::parse_default,
                         pugi::encoding_utf8))
        return QString();
    try {
        // "//definitions": the root of that exact name, anywhere.
        pugi::xml_node root = std::strcmp(doc.document_element().name(), "definitions") == 0
                                  ? doc.document_element()
                                  : first_descendant(doc, "definitions");
        if (!root) throw ParseStop(91, "Element definitions not found");
        // A definitions root with no children also returns "" and leaves out untouched.
        if (!root.first_child()) return QString();
        // These lists are cleared before anything is read. The port-type and binding lists are
        // cleared by their own readers instead.
        out.messages.clear();
        out.schema_imports.clear();
        out.complex_types.clear();
        out.target_namespace = required(root, "definitions", "targetNamespace");
        // All eight namespace declarations are required, in this order; the first missing one
        // names itself in the error.
        out.xmlns = required(root, "definitions", "xmlns");
        out.xmlns_soap = required(root, "definitions", "xmlns:soap");
        out.xmlns_soap_enc = required(root, "definitions", "xmlns:SOAP-ENC");
        out.xmlns_soap_env = required(root, "definitions", "xmlns:SOAP-ENV");
        out.xmlns_wsdl = required(root, "definitions", "xmlns:wsdl");
        out.xmlns_tns = required(root, "definitions", "xmlns:tns");
        out.xmlns_xsi = required(root, "definitions", "xmlns:xsi");
        // Children are handled in document order; unknown element names are skipped.
        for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            const char* name = child.name();
            if (std::strcmp(name, "types") == 0)
                read_types(child, out);
            else if (std::strcmp(name, "message") == 0)
                read_message(child, out);
            else if (std::strcmp(name, "portType") == 0)
                read_port_type(child, out);
            else if (std::strcmp(name, "binding") == 0)
                read_binding(child, out);
            else if (std::strcmp(name, "service") == 0)
                read_service(child, out);
        }
    } catch (const ParseStop& stop) {
        // Whatever the readers stored before the stop stays in out.
        return QString::number(stop.number) + QStringLiteral(" - ") +
               QString::fromUtf8(stop.what());
    }
    return QString();
}

} // namespace ModRRSoap
