#pragma once
// A stand-in for the directory web service and the geocoding service: a
// loopback HTTP/1.1 server that serves a service description and canned SOAP
// replies per operation from tests/data/directory, logs every request, and
// misbehaves on demand.
//
//   testing_support::FakeDirectoryServer server;
//   g_dbase_endpoint.base_address = server.base_address();   // http://127.0.0.1:port/soap2/
//   server.set_fault("getTrsDetails", FakeDirectoryServer::Fault::NullReturn);
//   ... call ...
//   server.requests().back().params ...
//
// The server answers on the test's own event loop, which the client's waits
// pump.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace testing_support {

class FakeDirectoryServer : public QObject {
public:
    enum class Fault {
        None,
        Silence,      // reads the request and never answers
        SoapFault,    // HTTP 500 with a SOAP Fault
        InvalidLogin, // the same, "Invalid Username or Password"
        Http500,      // HTTP 500 with an HTML page, no Fault
        Malformed,    // HTTP 200, not XML
        Truncated,    // HTTP 200, the body cut short and the connection closed
        WrongElement, // the response element has another name
        NullReturn,   // <return xsi:nil="true"/>
        EmptyArray,   // an array of no elements
        Unauthorized, // HTTP 401 (for the description)
    };

    struct Request {
        QString method;      // "GET", "POST"
        QString path;        // with the query
        QString soap_action; // the SOAPAction header, quotes removed
        QByteArray authorization;
        QString operation; // the body's method element, local name
        QString method_namespace;
        // Parameters in order: name and text (a structure: its children's
        // names and texts as "name=text;" pairs, nested ones in braces).
        std::vector<std::pair<QString, QString>> params;
        bool has_auth = false;
        QStringList auth_names; // the children of authInfo in their order
        QHash<QString, QString> auth;
        QByteArray body;
    };

    explicit FakeDirectoryServer(QObject* parent = nullptr);
    ~FakeDirectoryServer() override;

    // "http://127.0.0.1:<port>/soap2/"
    QString base_address() const;
    // "http://127.0.0.1:<port>"
    QString host() const;

    // How one operation ("*" for every one) or the description ("wsdl")
    // misbehaves from now on.
    void set_fault(const QString& operation, Fault fault);
    // The content of the operation's response element instead of its
    // fixture (a "<return>...</return>" text).
    void set_return(const QString& operation, const QString& return_xml);
    // The description's text instead of the fixture.
    void set_description(const QString& text);
    // The geocoding reply instead of the fixture.
    void set_geocode_reply(const QByteArray& body);
    // Answers every later request with a redirect (`status`, 307 by default,
    // which asks for a POST to be sent again with its body) to the same path
    // at `origin` ("http://127.0.0.1:<port>", another server's host()); ""
    // stops redirecting. The request is still logged.
    void redirect_to(const QString& origin, int status = 307);
    // Stops listening: every later connection is refused.
    void refuse_connections();

    const std::vector<Request>& requests() const { return requests_; }
    // The requests for one operation (POST) or one path prefix (GET).
    std::vector<Request> requests_for(const QString& operation) const;
    void clear_requests() { requests_.clear(); }

    static QByteArray fixture(const QString& relative_path);
    // The envelope of a response around `return_xml`.
    static QByteArray response_envelope(const QString& element, const QString& return_xml);

private:
    void on_connection();
    void on_data(QTcpSocket* socket);
    void handle(QTcpSocket* socket, const QByteArray& head, const QByteArray& body);
    void reply(QTcpSocket* socket, int status, const QByteArray& body, bool truncate = false,
               const QByteArray& extra_headers = QByteArray());
    Fault fault_for(const QString& operation) const;

    QTcpServer* server_;
    quint16 port_ = 0;
    QHash<QString, Fault> faults_;
    QHash<QString, QString> returns_;
    QString description_;
    QByteArray geocode_reply_;
    QString redirect_base_;
    int redirect_status_ = 307;
    QHash<QTcpSocket*, QByteArray> buffers_;
    std::vector<Request> requests_;
};

} // namespace testing_support
