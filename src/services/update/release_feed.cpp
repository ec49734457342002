/*
 * Fetches the release feed with one GET built by updateRequest and guarded by a ResponseDeadline.
 * It checks the result in a fixed order: a deadline abort first, then a non-200 status, then any
 * other network error, then UTF-8 decoding of the whole body. The reply is released with
 * deleteLater however the coroutine ends.
 */
#include "services/update/release_feed.h"

#include "services/update/response_deadline.h"
#include "services/update/update_request.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>

#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;

QCoro::Task<QString> fetchReleaseFeed(QNetworkAccessManager* network, QUrl url)
{
    QNetworkRequest request = updateRequest(url);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        network->get(request), [](QNetworkReply* r) { r->deleteLater(); });
    const auto* deadline = new ResponseDeadline(reply.get(), 10s, 10s);
    co_await qCoro(reply.get()).waitForFinished();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Checked before the network error because the deadline aborts the reply, which would
    // otherwise report only Qt's generic cancellation text.
    if (deadline->expired())
        throw std::runtime_error("timed out waiting for " + url.toString().toStdString());
    // Status 0 means no HTTP answer arrived at all; that case falls through to the network error
    // check below.
    if (status != 0 && status != 200)
        throw std::runtime_error("HTTP " + std::to_string(status));
    if (reply->error() != QNetworkReply::NoError)
        throw std::runtime_error(reply->errorString().toStdString());
    const QByteArray body = reply->readAll();
    // Stateless, and the whole body is decoded in one call, so an incomplete sequence at the very
    // end is flagged as an error instead of being kept for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (utf8.hasError())
        throw std::runtime_error("the release feed is not UTF-8 text");
    co_return text;
}
