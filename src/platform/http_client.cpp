#include "platform/http_client.h"

#include "platform/timer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <QVariant>

namespace platform {

namespace {

bool same_origin(const QUrl& a, const QUrl& b) {
    const auto port = [](const QUrl& u) {
        return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443
                                                                                           : 80);
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

} // namespace

HttpClient::HttpClient(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

HttpClient::~HttpClient() {
    cancel();
}

void HttpClient::cancel() {
    if (reply_) reply_->abort();
}

HttpResult HttpClient::get(const QString& url, int timeout_ms, const HttpHeaders& headers) {
    return run(url, nullptr, headers, timeout_ms);
}

namespace {

// Whether a reply's body is shorter than its Content-Length says: the
// connection closed before the end. The transport mostly reports that as an
// error, but not always when the close comes right behind the last bytes
// (seen on a busy machine), and a cut reply must never pass for a whole one.
// A compressed body is unpacked, so its length says nothing of the bytes
// that came.
bool shorter_than_announced(const QNetworkReply& reply, const QByteArray& body) {
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") return false;
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() && body.size() < length.toLongLong();
}

} // namespace

HttpResult HttpClient::post(const QString& url, const QByteArray& body, const HttpHeaders& headers,
                            int timeout_ms) {
    return run(url, &body, headers, timeout_ms);
}

HttpResult HttpClient::run(const QString& url, const QByteArray* post_body,
                           const HttpHeaders& headers, int timeout_ms) {
    HttpResult result;
    cancel();
    const QUrl target(url);
    if (!target.isValid() || target.scheme().isEmpty() || target.host().isEmpty()) {
        result.error_code = QNetworkReply::ProtocolInvalidOperationError;
        result.error_text = QStringLiteral("Invalid address");
        return result;
    }

    QNetworkRequest request(target);
    // A request that carries credentials (an Authorization header, or a
    // posted body such as a SOAP request with its password) follows a
    // redirect only within its own origin: Qt would otherwise resend the
    // header, and on a 307 the body, to whatever host the reply names.
    bool carries_credentials = post_body != nullptr;
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0) carries_credentials = true;
    }
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         carries_credentials ? QNetworkRequest::UserVerifiedRedirectPolicy
                                             : QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = post_body ? manager_->post(request, *post_body) : manager_->get(request);
    reply_ = reply;
    bool redirect_refused = false;
    if (carries_credentials)
        connect(reply, &QNetworkReply::redirected, reply, [&, reply](const QUrl& next) {
            if (same_origin(target, target.resolved(next))) {
                emit reply->redirectAllowed();
            } else {
                redirect_refused = true;
                reply->abort();
            }
        });

    // The window events keep running while the reply arrives. The wait pumps
    // them itself rather than entering a nested event loop, which would
    // return at once once the application has been asked to quit. A handler
    // that runs meanwhile may destroy this client: the guards notice.
    QPointer<HttpClient> self(this);
    QPointer<QNetworkReply> alive(reply);
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timed_out = false;
    bool too_large = false;
    connect(&deadline, &QTimer::timeout, reply, [&] {
        timed_out = true;
        if (alive) alive->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
        if (received > kMaxHttpReplyBytes || total > kMaxHttpReplyBytes) {
            too_large = true;
            if (alive) alive->abort();
        }
    });
    deadline.start(limit_ms(timeout_ms > 0 ? timeout_ms : 1));
    while (self && alive && !alive->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (!self || !alive) {
        result.cancelled = true;
        return result;
    }

    result.timed_out = timed_out;
    result.too_large = too_large;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.cancelled = !timed_out && !too_large && !redirect_refused &&
                       reply->error() == QNetworkReply::OperationCanceledError;
    if (reply->error() != QNetworkReply::NoError) {
        result.error_code = reply->error();
        result.error_text = reply->errorString();
    }
    if (redirect_refused) {
        result.status = 0;
        result.error_code = QNetworkReply::InsecureRedirectError;
        result.error_text = QStringLiteral("Redirect to another host refused");
    }
    // An error status still brings its body (a SOAP fault, an error page);
    // a cut-off or refused reply brings none.
    const bool complete = !timed_out && !too_large && !result.cancelled;
    if (complete && result.status > 0) {
        result.body = reply->readAll();
        if (result.body.size() > kMaxHttpReplyBytes) {
            result.body.clear();
            result.too_large = true;
        } else if (reply->error() == QNetworkReply::NoError && result.status >= 200 &&
                   result.status < 300 && !shorter_than_announced(*reply, result.body)) {
            result.ok = true;
        }
    }
    if (!result.ok && result.status >= 200 && result.status < 300) result.body.clear();
    reply->deleteLater();
    if (reply_ == reply) reply_ = nullptr;
    return result;
}

QString http_text(const QByteArray& body) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(body);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(body);
}

bool is_secure_address(const QString& url, bool plain_http_allowed) {
    const QUrl target(url);
    if (!target.isValid() || target.host().isEmpty()) return false;
    const QString scheme = target.scheme().toLower();
    return scheme == QLatin1String("https") ||
           (plain_http_allowed && scheme == QLatin1String("http"));
}

} // namespace platform
