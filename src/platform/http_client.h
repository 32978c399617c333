#pragma once
// HTTP fetches of the windows: a GET that waits for the whole reply while the
// window events keep running, so a slow or silent host never freezes the
// program. Failures (no network, unknown host, HTTP error, time-out) are not
// reported beyond an empty result: the callers treat a missing page as "no
// news".

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

struct HttpResult {
    bool ok = false; // a complete 2xx reply arrived
    int status = 0;  // the HTTP status code, 0 when none came
    QByteArray body; // the reply's body ("" unless ok)
    bool timed_out = false;
    bool cancelled = false;
};

// One fetch control (like a window's Inet control): one request at a time,
// which cancel() aborts from any handler that runs while it waits.
class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    // Fetches `url` with GET and waits for it, processing window events
    // meanwhile. Gives up after `timeout_ms` (scaled by the test clock
    // factor). A call while another fetch of this client is waiting cancels
    // that one first.
    HttpResult get(const QString& url, int timeout_ms = 15000);
    // Aborts the running fetch, if any; its get() returns cancelled.
    void cancel();
    bool busy() const { return reply_ != nullptr; }

private:
    QNetworkAccessManager* manager_;
    QNetworkReply* reply_ = nullptr;
};

// The reply's body as text: UTF-8 when it decodes cleanly, else Latin-1
// (the status pages are plain ASCII either way).
QString http_text(const QByteArray& body);

} // namespace platform
