/*
 * Builds SOAP request envelopes from Node trees and reads reply envelopes back into Node trees,
 * using pugixml for both directions. build_request writes the declaration, an Envelope that
 * declares the SOAP-ENV, SOAP-ENC, xsd and xsi prefixes, a Body, and the method element under
 * prefix m; write_node then recurses through the parameters beneath it. parse_reply loads the
 * bytes and finds Envelope and Body by local name. It then either copies a Fault's code and
 * string, or turns each element child of the body's first element into a Node through read_node.
 * The *_param helpers only set name, value, type and children.
 */
#include "directory/soap_message.h"

#include <QLocale>
#include <pugixml.hpp>

#include <cstring>
#include <sstream>

namespace soap {

namespace {

const char* kSoapEnv = "http://schemas.xmlsoap.org/soap/envelope/";
const char* kSoapEnc = "http://schemas.xmlsoap.org/soap/encoding/";
const char* kXsd = "http://www.w3.org/2001/XMLSchema";
const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// Keeps the text after the last colon: "SOAP-ENV:Body" gives "Body", "a:b:c" gives "c", and a name
// with no colon comes back whole.
QString local_name(const char* qualified) {
    const char* colon = std::strrchr(qualified, ':');
    return QString::fromUtf8(colon ? colon + 1 : qualified);
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// The element name is written as given, with no prefix added, and xsi:type is written only for a
// non-empty type. A node with children gets no text, so its value is not written.
void write_node(pugi::xml_node parent, const Node& node) {
    pugi::xml_node element = parent.append_child(utf8(node.name).c_str());
    if (!node.type.isEmpty()) element.append_attribute("xsi:type") = utf8(node.type).c_str();
    if (node.children.empty()) {
        element.text().set(utf8(node.value).c_str());
        return;
    }
    for (const Node& child : node.children)
        write_node(element, child);
}

// Any attribute whose local name is nil or null counts, whatever its prefix. Its value is trimmed
// and lowercased first, so xsi:nil=" TRUE" and nil="1" both mark the element nil.
bool is_nil(const pugi::xml_node& element) {
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        const QString name = local_name(a.name());
        if (name == QLatin1String("nil") || name == QLatin1String("null")) {
            const QString v = QString::fromUtf8(a.value()).trimmed().toLower();
            if (v == QLatin1String("true") || v == QLatin1String("1")) return true;
        }
    }
    return false;
}

// All direct text and CDATA pieces are joined into value, even when element children sit between
// them. Element children are read only while depth is below kMaxDepth, so deeper elements are
// dropped but the element's own text is kept. Attributes other than nil are not read, so type
// stays "" in a reply.
Node read_node(const pugi::xml_node& element, int depth) {
    Node node;
    node.name = local_name(element.name());
    node.nil = is_nil(element);
    std::string text;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element && depth < kMaxDepth)
            node.children.push_back(read_node(child, depth + 1));
    }
    node.value = QString::fromStdString(text);
    return node;
}

// Skips the declaration, comments and text, and returns a null node when no element exists.
pugi::xml_node first_element(const pugi::xml_node& parent) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) return child;
    return {};
}

pugi::xml_node child_by_local_name(const pugi::xml_node& parent, const char* name) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && local_name(child.name()) == QLatin1String(name))
            return child;
    return {};
}

} // namespace

// Matches the stored name exactly. The pointer refers into children and is valid only while that
// vector is left unchanged.
const Node* Node::child(const QString& child_name) const {
    for (const Node& c : children)
        if (c.name == child_name) return &c;
    return nullptr;
}

Node int_param(const QString& name, qint32 value) {
    Node n;
    n.name = name;
    n.value = QString::number(value);
    n.type = QStringLiteral("xsd:int");
    return n;
}

Node text_param(const QString& name, const QString& value) {
    Node n;
    n.name = name;
    n.value = value;
    n.type = QStringLiteral("xsd:string");
    return n;
}

// The C locale always writes '.' as the decimal point, and 17 significant digits let the value
// read back unchanged: 0.1 is written as "0.10000000000000001".
Node double_param(const QString& name, double value) {
    Node n;
    n.name = name;
    n.value = QLocale::c().toString(value, 'g', 17);
    n.type = QStringLiteral("xsd:double");
    return n;
}

Node struct_param(const QString& name, std::vector<Node> children, const QString& type) {
    Node n;
    n.name = name;
    n.type = type;
    n.children = std::move(children);
    return n;
}

QByteArray build_request(const QString& method, const QString& method_namespace,
                         const std::vector<Node>& params) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node envelope = doc.append_child("SOAP-ENV:Envelope");
    envelope.append_attribute("xmlns:SOAP-ENV") = kSoapEnv;
    envelope.append_attribute("xmlns:SOAP-ENC") = kSoapEnc;
    envelope.append_attribute("xmlns:xsd") = kXsd;
    envelope.append_attribute("xmlns:xsi") = kXsi;
    envelope.append_attribute("SOAP-ENV:encodingStyle") = kSoapEnc;
    pugi::xml_node body = envelope.append_child("SOAP-ENV:Body");
    // The method element is always prefixed "m:", and its own xmlns:m binds that prefix to
    // method_namespace.
    pugi::xml_node call = body.append_child(("m:" + utf8(method)).c_str());
    call.append_attribute("xmlns:m") = utf8(method_namespace).c_str();
    for (const Node& p : params)
        write_node(call, p);
    std::ostringstream out;
    // format_raw writes no indentation or line breaks, so the request is one line after the
    // declaration.
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

Reply parse_reply(const QByteArray& text) {
    Reply reply;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.constData(), static_cast<size_t>(text.size()), pugi::parse_default,
                        pugi::encoding_auto);
    // A parse failure, a first element that is not Envelope, or a missing Body each return a reply
    // with well_formed false and nothing else set.
    if (!parsed) return reply;
    const pugi::xml_node envelope = first_element(doc);
    if (!envelope || local_name(envelope.name()) != QLatin1String("Envelope")) return reply;
    const pugi::xml_node body = child_by_local_name(envelope, "Body");
    if (!body) return reply;
    reply.well_formed = true;
    const pugi::xml_node first = first_element(body);
    // A Body with no element inside is still well_formed, with first_element empty and no returns.
    if (!first) return reply;
    reply.first_element = local_name(first.name());
    if (reply.first_element == QLatin1String("Fault")) {
        reply.fault = true;
        // Missing faultcode or faultstring children give "", because pugixml's null node has an
        // empty child value. A fault reply carries no returns.
        reply.fault_code = QString::fromUtf8(child_by_local_name(first, "faultcode").child_value());
        reply.fault_string =
            QString::fromUtf8(child_by_local_name(first, "faultstring").child_value());
        return reply;
    }
    for (pugi::xml_node child = first.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) reply.returns.push_back(read_node(child, 1));
    return reply;
}

} // namespace soap
