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

namespace platform {

HttpClient::HttpClient(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

HttpClient::~HttpClient() {
    cancel();
}

void HttpClient::cancel() {
    if (reply_) reply_->abort();
}

HttpResult HttpClient::get(const QString& url, int timeout_ms) {
    HttpResult result;
    cancel();
    const QUrl target(url);
    if (!target.isValid() || target.scheme().isEmpty() || target.host().isEmpty()) return result;

    QNetworkRequest request(target);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager_->get(request);
    reply_ = reply;

    // The window events keep running while the page arrives. The wait pumps
    // them itself rather than entering a nested event loop, which would
    // return at once once the application has been asked to quit. A handler
    // that runs meanwhile may destroy this client: the guards notice.
    QPointer<HttpClient> self(this);
    QPointer<QNetworkReply> alive(reply);
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timed_out = false;
    connect(&deadline, &QTimer::timeout, reply, [&] {
        timed_out = true;
        if (alive) alive->abort();
    });
    deadline.start(scaled_ms(timeout_ms > 0 ? timeout_ms : 1));
    while (self && alive && !alive->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (!self || !alive) {
        result.cancelled = true;
        return result;
    }

    result.timed_out = timed_out;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.cancelled = !timed_out && reply->error() == QNetworkReply::OperationCanceledError;
    if (reply->error() == QNetworkReply::NoError && result.status >= 200 && result.status < 300) {
        result.ok = true;
        result.body = reply->readAll();
    }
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

} // namespace platform
