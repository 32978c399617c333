/*
 * Runs a local HTTP server on a free loopback port that answers SOAP calls and GET requests.
 * on_connection hooks each socket to on_data, which buffers bytes per socket and cuts out each
 * complete request by header end and Content-Length. handle parses each request into a Request,
 * appends it to requests_ and picks a reply. That reply is a redirect if one is set, the
 * description or geocode body for a GET, or a SOAP envelope around a per-operation return or
 * fixture file, which a Fault set for the operation or for "*" replaces. reply writes one response
 * and closes the connection. The set_ methods configure the server before the client calls, and
 * requests_for inspects what arrived.
 */
#include "support/fake_directory_server.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <pugixml.hpp>

#include <cstring>

namespace testing_support {

namespace {

// Keeps only the part after the last colon: "ns1:getX" gives "getX", and an unprefixed name is
// returned unchanged.
QString local_name(const char* qualified) {
    const char* colon = std::strrchr(qualified, ':');
    return QString::fromUtf8(colon ? colon + 1 : qualified);
}

// Skips text, comment and declaration nodes. It returns a null node, which tests false, when there
// is no element child.
pugi::xml_node first_element(const pugi::xml_node& parent) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) return c;
    return {};
}

// The namespace URI bound to the element's prefix.
QString namespace_of(const pugi::xml_node& element) {
    const QString name = QString::fromUtf8(element.name());
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    const QString attribute =
        colon < 0 ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + name.left(colon);
    // Walks up through the ancestors, so a declaration on the envelope also binds a prefix used on
    // the method. An unprefixed name looks up the default xmlns, and the result is empty when
    // nothing binds it.
    for (pugi::xml_node n = element; n; n = n.parent())
        if (pugi::xml_attribute a = n.attribute(attribute.toUtf8().constData()))
            return QString::fromUtf8(a.value());
    return QString();
}

// Renders child elements as "name=value;" pairs, with nested elements in braces and attributes
// ignored. For example, <p><a>1</a><b><c>2</c></b></p> gives "a=1;b={c=2;};". A node with no
// element children yields its own text.
QString flatten(const pugi::xml_node& node) {
    QString out;
    bool any = false;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        any = true;
        out += local_name(c.name()) + QLatin1Char('=');
        if (first_element(c))
            out += QLatin1Char('{') + flatten(c) + QLatin1Char('}');
        else
            out += QString::fromUtf8(c.child_value());
        out += QLatin1Char(';');
    }
    return any ? out : QString::fromUtf8(node.child_value());
}

// Only the phrase text depends on this. An unlisted code such as a redirect status gets "Status".
const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Inserts code and text without escaping.
QByteArray fault_envelope(const QString& code, const QString& text) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
               "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>%1</faultcode>"
               "<faultstring>%2</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body>"
               "</SOAP-ENV:Envelope>")
        .arg(code, text)
        .toUtf8();
}

} // namespace

FakeDirectoryServer::FakeDirectoryServer(QObject* parent)
    : QObject(parent), server_(new QTcpServer(this)) {
    // Port 0 lets the system pick a free port, which is read back after listen.
    server_->listen(QHostAddress::LocalHost, 0);
    port_ = server_->serverPort();
    connect(server_, &QTcpServer::newConnection, this, &FakeDirectoryServer::on_connection);
    // The fixtures are read once here; set_description and set_geocode_reply replace them later.
    description_ = QString::fromUtf8(fixture(QStringLiteral("rr_soap.wsdl")));
    geocode_reply_ = fixture(QStringLiteral("geocode_reply.xml"));
}

FakeDirectoryServer::~FakeDirectoryServer() = default;

QString FakeDirectoryServer::host() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

QString FakeDirectoryServer::base_address() const {
    return host() + QStringLiteral("/soap2/");
}

void FakeDirectoryServer::set_fault(const QString& operation, Fault fault) {
    faults_[operation] = fault;
}

void FakeDirectoryServer::set_return(const QString& operation, const QString& return_xml) {
    returns_[operation] = return_xml;
}

void FakeDirectoryServer::set_description(const QString& text) {
    description_ = text;
}

void FakeDirectoryServer::set_geocode_reply(const QByteArray& body) {
    geocode_reply_ = body;
}

void FakeDirectoryServer::redirect_to(const QString& origin, int status) {
    redirect_base_ = origin;
    redirect_status_ = status;
}

void FakeDirectoryServer::refuse_connections() {
    server_->close();
}

// Matches a SOAP request by operation name, or a GET whose path starts with the given text, so
// GETs are found by a path prefix.
std::vector<FakeDirectoryServer::Request>
FakeDirectoryServer::requests_for(const QString& operation) const {
    std::vector<Request> found;
    for (const Request& r : requests_)
        if (r.operation == operation ||
            (r.method == QLatin1String("GET") && r.path.startsWith(operation)))
            found.push_back(r);
    return found;
}

QByteArray FakeDirectoryServer::fixture(const QString& relative_path) {
    // A missing file gives an empty array, so an operation without a reply fixture returns empty
    // content instead of failing.
    QFile file(QStringLiteral(VELK_TEST_DATA_DIR "/directory/") + relative_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// return_xml goes into the response element as raw XML.
QByteArray FakeDirectoryServer::response_envelope(const QString& element,
                                                  const QString& return_xml) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
               "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
               "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:tns=\"urn:fakedirectory\">"
               "<SOAP-ENV:Body><ns1:%1 xmlns:ns1=\"urn:fakedirectory\">%2</ns1:%1>"
               "</SOAP-ENV:Body></SOAP-ENV:Envelope>")
        .arg(element, return_xml)
        .toUtf8();
}

// A fault set for the operation beats the "*" entry, and with neither the result is None. GETs
// look up the key "wsdl", so "*" reaches them too.
FakeDirectoryServer::Fault FakeDirectoryServer::fault_for(const QString& operation) const {
    if (faults_.contains(operation)) return faults_.value(operation);
    return faults_.value(QStringLiteral("*"), Fault::None);
}

void FakeDirectoryServer::on_connection() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { on_data(socket); });
        // On disconnect the socket's buffer is dropped before the socket is deleted, so the map
        // keeps no key to a deleted socket.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            buffers_.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeDirectoryServer::on_data(QTcpSocket* socket) {
    // Buffered per socket because one request can arrive over several reads, or several requests
    // in one read. The loop handles each complete request.
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype head_end = buffer.indexOf("\r\n\r\n");
        if (head_end < 0) return;
        const QByteArray head = buffer.left(head_end);
        qsizetype length = 0;
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        // Waits until the whole body is in. With the header end at 100 and length 20, 124 bytes
        // are needed.
        if (buffer.size() < head_end + 4 + length) return;
        const QByteArray body = buffer.mid(head_end + 4, length);
        // Consumed bytes are removed before handling, so a following request in the buffer stays
        // for the next pass.
        buffer.remove(0, head_end + 4 + length);
        handle(socket, head, body);
    }
}

void FakeDirectoryServer::handle(QTcpSocket* socket, const QByteArray& head,
                                 const QByteArray& body) {
    Request request;
    const QList<QByteArray> lines = head.split('\n');
    // A start line such as "POST /soap2/ HTTP/1.1" split on spaces gives the method, then the
    // path.
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = QString::fromLatin1(start.value(0));
    request.path = QString::fromUtf8(start.value(1));
    for (const QByteArray& raw : lines.mid(1)) {
        const QByteArray line = raw.trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "soapaction") {
            QString action = QString::fromUtf8(value);
            // Surrounding quotes are stripped, so tests compare the bare action.
            if (action.startsWith(QLatin1Char('"')) && action.endsWith(QLatin1Char('"')))
                action = action.mid(1, action.size() - 2);
            request.soap_action = action;
        } else if (name == "authorization") {
            request.authorization = value;
        }
    }
    request.body = body;

    // The redirect is checked before the body is parsed, so a redirected SOAP call is recorded
    // with an empty operation. The Location header is the set origin plus the original path.
    if (!redirect_base_.isEmpty()) {
        requests_.push_back(request);
        reply(socket, redirect_status_, QByteArray(), false,
              "Location: " + redirect_base_.toUtf8() + request.path.toUtf8() + "\r\n");
        return;
    }
    // A geocode request is matched on the URL path alone, ignoring the query, and every other GET
    // gets the description. Silence records the request but never replies.
    if (request.method == QLatin1String("GET")) {
        requests_.push_back(request);
        const QUrl url(request.path);
        if (url.path().startsWith(QLatin1String("/maps/api/geocode"))) {
            reply(socket, 200, geocode_reply_);
            return;
        }
        const Fault fault = fault_for(QStringLiteral("wsdl"));
        if (fault == Fault::Silence) return;
        if (fault == Fault::Unauthorized) {
            reply(socket, 401, "<html>Authorization required</html>");
            return;
        }
        if (fault == Fault::Http500) {
            reply(socket, 500, "<html>Internal error</html>");
            return;
        }
        // Sends half the body under the full Content-Length, so the client sees a short body when
        // the connection closes.
        if (fault == Fault::Truncated) {
            reply(socket, 200, description_.toUtf8(), true);
            return;
        }
        reply(socket, 200, description_.toUtf8());
        return;
    }

    pugi::xml_document doc;
    // When the body fails to parse, the request is still recorded with an empty operation, and its
    // reply is chosen from "*" and the "replies/.xml" fixture.
    if (doc.load_buffer(body.constData(), static_cast<size_t>(body.size()))) {
        pugi::xml_node envelope = first_element(doc);
        pugi::xml_node soap_body;
        for (pugi::xml_node c = envelope.first_child(); c; c = c.next_sibling())
            if (local_name(c.name()) == QLatin1String("Body")) soap_body = c;
        if (pugi::xml_node method = first_element(soap_body)) {
            request.operation = local_name(method.name());
            request.method_namespace = namespace_of(method);
            for (pugi::xml_node p = method.first_child(); p; p = p.next_sibling()) {
                if (p.type() != pugi::node_element) continue;
                const QString name = local_name(p.name());
                // authInfo is kept out of params. Its field names are recorded in order in
                // auth_names, and their values by name in auth.
                if (name == QLatin1String("authInfo")) {
                    request.has_auth = true;
                    for (pugi::xml_node a = p.first_child(); a; a = a.next_sibling()) {
                        if (a.type() != pugi::node_element) continue;
                        request.auth_names.append(local_name(a.name()));
                        request.auth[local_name(a.name())] = QString::fromUtf8(a.child_value());
                    }
                    continue;
                }
                // Parameters stay in order, and a repeated name gives a second pair.
                request.params.emplace_back(name, flatten(p));
            }
        }
    }
    requests_.push_back(request);

    const QString op = request.operation;
    const QString response = op + QStringLiteral("Response");
    // A return set by set_return beats the replies/<op>.xml fixture.
    QString return_xml =
        returns_.contains(op)
            ? returns_.value(op)
            : QString::fromUtf8(fixture(QStringLiteral("replies/") + op + QStringLiteral(".xml")));
    switch (fault_for(op)) {
    case Fault::Silence:
        return;
    case Fault::SoapFault:
        reply(socket, 500,
              fault_envelope(QStringLiteral("SOAP-ENV:Server"),
                             QStringLiteral("Database unavailable")));
        return;
    case Fault::InvalidLogin:
        reply(socket, 500,
              fault_envelope(QStringLiteral("SOAP-ENV:Client"),
                             QStringLiteral("Invalid Username or Password")));
        return;
    // For SOAP calls, Unauthorized gives the same HTML 500 as Http500, not the 401 a GET gets.
    case Fault::Http500:
    case Fault::Unauthorized:
        reply(socket, 500, "<html>Internal error</html>");
        return;
    // The body is unclosed XML, so the client's parser fails.
    case Fault::Malformed:
        reply(socket, 200, "<SOAP-ENV:Envelope><SOAP-ENV:Body><broken");
        return;
    case Fault::Truncated:
        reply(socket, 200, response_envelope(response, return_xml), true);
        return;
    case Fault::WrongElement:
        reply(socket, 200, response_envelope(op + QStringLiteral("Wrong"), return_xml));
        return;
    case Fault::NullReturn:
        reply(socket, 200,
              response_envelope(response, QStringLiteral("<return xsi:nil=\"true\"/>")));
        return;
    case Fault::EmptyArray:
        reply(socket, 200,
              response_envelope(response, QStringLiteral("<return xsi:type=\"SOAP-ENC:Array\" "
                                                         "SOAP-ENC:arrayType=\"tns:x[0]\"/>")));
        return;
    case Fault::None:
        break;
    }
    reply(socket, 200, response_envelope(response, return_xml));
}

void FakeDirectoryServer::reply(QTcpSocket* socket, int status, const QByteArray& body,
                                bool truncate, const QByteArray& extra_headers) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    out += extra_headers;
    out += "Content-Type: text/xml; charset=utf-8\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    // The Content-Length header always gives the full size: for a truncated 100-byte body it says
    // 100 and only 50 bytes follow. Each connection carries one response and is then closed.
    out += truncate ? body.left(body.size() / 2) : body;
    socket->write(out);
    socket->flush();
    socket->disconnectFromHost();
}

} // namespace testing_support
