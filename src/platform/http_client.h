#pragma once
// HTTP fetches of the windows and of the directory client: a GET or a POST
// that waits for the whole reply while the window events keep running, so a
// slow or silent host never freezes the program. Failures (no network,
// unknown host, certificate error, time-out) come back as a result without a
// status; an HTTP error status comes back with its body, because the
// directory service sends its faults as HTTP 500 with a SOAP body.
// Redirects are followed, except that a request carrying credentials (an
// Authorization header or a POST body) never follows one to another origin:
// it fails with "Redirect to another host refused" instead.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// Replies longer than this are refused (the call fails as `too_large`): no
// page or SOAP reply of the program's peers comes near it, and a runaway
// server cannot fill the memory.
constexpr qint64 kMaxHttpReplyBytes = 16 * 1024 * 1024;

struct HttpResult {
    bool ok = false;        // a complete 2xx reply arrived
    int status = 0;         // the HTTP status code, 0 when none came
    QByteArray body;        // the reply's body: of a 2xx reply, or of an error status
    bool timed_out = false; // the time-out ended the wait
    bool cancelled = false;
    bool too_large = false; // the reply passed kMaxHttpReplyBytes
    int error_code = 0;     // the network layer's error number, 0 when none
    QString error_text;     // its description ("" when none)
};

// One fetch control (like a window's Inet control): one request at a time,
// which cancel() aborts from any handler that runs while it waits.
class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    // Fetches `url` with GET and waits for it, processing window events
    // meanwhile. Gives up after `timeout_ms` (a time limit: see
    // platform::limit_ms). A call while another fetch of this client is waiting cancels
    // that one first. `headers` go with the request as given.
    HttpResult get(const QString& url, int timeout_ms = 15000, const HttpHeaders& headers = {});
    // Sends `body` with POST, otherwise as get().
    HttpResult post(const QString& url, const QByteArray& body, const HttpHeaders& headers,
                    int timeout_ms = 15000);
    // Aborts the running fetch, if any; its get() returns cancelled.
    void cancel();
    bool busy() const { return reply_ != nullptr; }

private:
    HttpResult run(const QString& url, const QByteArray* post_body, const HttpHeaders& headers,
                   int timeout_ms);

    QNetworkAccessManager* manager_;
    QNetworkReply* reply_ = nullptr;
};

// The reply's body as text: UTF-8 when it decodes cleanly, else Latin-1
// (the status pages are plain ASCII either way).
QString http_text(const QByteArray& body);

// True for an https address, and for an http one when `plain_http_allowed`:
// where credentials may be sent.
bool is_secure_address(const QString& url, bool plain_http_allowed);

} // namespace platform
