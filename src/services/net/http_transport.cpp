#include "services/net/http_transport.h"

#include "l10n/app_localizations.h"
#include "services/net/reply_deadline.h"
#include "services/net/send_once_body.h"
#include "services/net/tls_trust.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

QString timeoutDescription(ReplyDeadline::Phase phase)
{
    const AppLocalizations& texts = AppLocalizations::forMarket();
    switch (phase) {
    case ReplyDeadline::Phase::connecting:
        return texts.connectingTimedOut();
    case ReplyDeadline::Phase::sending:
        return texts.sendingTimedOut();
    case ReplyDeadline::Phase::receiving:
        return texts.answerTimedOut();
    }
    return {};
}

QString connectionDescription(const QNetworkReply& reply)
{
    return AppLocalizations::forMarket().networkError(reply.errorString());
}

// Errors below 200 are about the connection itself; there is no answer to keep.
bool isConnectionError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

bool isJsonContentType(const QByteArray& contentType)
{
    const QByteArray mimeType = contentType.split(';').constFirst().trimmed().toLower();
    return mimeType == "application/json" || mimeType == "text/json"
        || mimeType.endsWith("+json");
}

// Copying, printing and freeing JSON recurse once per nesting level; a hostile answer must not
// be able to exhaust the stack that way.
constexpr int maxJsonNesting = 256;

bool nestsTooDeep(const QByteArray& bytes)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxJsonNesting)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

Json decodeBody(const QByteArray& bytes, const QByteArray& contentType)
{
    if (bytes.isEmpty())
        return nullptr;
    if (isJsonContentType(contentType) && !nestsTooDeep(bytes)) {
        Json decoded = parseJsonLenient(bytes);
        if (!decoded.is_discarded())
            return decoded;
    }
    // Not JSON (or JSON that does not parse): the body stays a text, which no caller mistakes
    // for an envelope.
    return QString::fromUtf8(bytes).toStdString();
}

// Bodies this large (a data export, say) are decoded on a worker so the window keeps painting.
constexpr qsizetype decodeOnWorkerFrom = 1024 * 1024;

// The decoded body comes back behind a pointer: the future keeps its own copy of a result and
// frees it on this thread, which for a large document takes as long as decoding it.
std::shared_ptr<Json> decodeShared(const QByteArray& bytes, const QByteArray& contentType)
{
    return std::make_shared<Json>(decodeBody(bytes, contentType));
}

QCoro::Task<Json> decodeBodyAsync(QByteArray bytes, QByteArray contentType)
{
    if (bytes.size() < decodeOnWorkerFrom)
        co_return decodeBody(bytes, contentType);
    const std::shared_ptr<Json> decoded =
        co_await QtConcurrent::run(decodeShared, std::move(bytes), std::move(contentType));
    co_return std::move(*decoded);
}

// A POST, PUT or PATCH without a body still sends one, empty: it states its length (servers may
// refuse such a request without one), and it goes out once like any other, since the server
// may charge for it all the same.
bool sendsEmptyBody(const HttpCall& call)
{
    return std::holds_alternative<std::monostate>(call.body)
           && (call.method == "POST" || call.method == "PUT" || call.method == "PATCH");
}

QNetworkReply* startReply(QNetworkAccessManager& network, const HttpCall& call)
{
    QNetworkRequest request(call.url);
    for (const auto& [name, value] : call.headers)
        request.setRawHeader(name, value);
    // The bearer token must reach the server's own origin only, and the server never moves an
    // API call elsewhere: a redirect is answered as the failure it is, never followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    trustCertificateFile(request);

    QByteArray bytes;
    if (const auto* json = std::get_if<Json>(&call.body)) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        bytes = QByteArray::fromStdString(
            json->dump(-1, ' ', false, Json::error_handler_t::replace));
    } else if (const auto* form = std::get_if<MultipartForm>(&call.body)) {
        MultipartForm::Encoded encoded = form->encode();
        request.setHeader(QNetworkRequest::ContentTypeHeader, encoded.contentType);
        bytes = std::move(encoded.bytes);
    } else if (sendsEmptyBody(call)) {
        request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
    } else {
        return network.sendCustomRequest(request, call.method);
    }
    auto* body = new SendOnceBody(std::move(bytes));
    QNetworkReply* reply = network.sendCustomRequest(request, call.method, body);
    body->setParent(reply);
    return reply;
}

// Status failures whose body is not an envelope have nothing else to tell the user.
QString statusDescription(const QNetworkReply& reply, int status)
{
    const QString reason =
        reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
    const QString code = QStringLiteral("HTTP %1").arg(status);
    return reason.isEmpty() ? code : code + QLatin1Char(' ') + reason;
}

} // namespace

QCoro::Task<ApiResponse> sendHttp(QNetworkAccessManager* network, HttpCall call)
{
    std::unique_ptr<QNetworkReply, DeleteLater> reply(startReply(*network, call));
    // The stack never reports an empty body as sent: such a request waits by the answer's limit
    // from the start, which also bounds a connection that cannot be made.
    ReplyDeadline deadline(reply.get(), call.timeouts,
                           sendsEmptyBody(call) ? ReplyDeadline::Phase::receiving
                                                : ReplyDeadline::Phase::connecting);
    // The deadline aborts a silent reply, so this wait always ends.
    co_await reply.get();

    if (const auto phase = deadline.expiredPhase())
        throw TransportFailure(std::nullopt, timeoutDescription(*phase));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isConnectionError(reply->error()) || !status.isValid())
        throw TransportFailure(std::nullopt, connectionDescription(*reply));

    // The reply is let go before the body is decoded: the network manager (and with it the
    // reply) may be gone once a worker has decoded a large body.
    const int statusCode = status.toInt();
    const QString failureDescription = statusDescription(*reply, statusCode);
    QByteArray bytes = reply->readAll();
    QByteArray contentType = reply->rawHeader("Content-Type");
    reply.reset();
    Json body = co_await decodeBodyAsync(std::move(bytes), std::move(contentType));
    ApiResponse response{statusCode, std::move(body)};
    if (statusCode < 200 || statusCode > 299)
        throw TransportFailure(std::move(response), failureDescription);
    co_return response;
}
