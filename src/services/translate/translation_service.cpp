/*
 * Sends translation requests through ApiClient and folds every outcome into a TranslationResult.
 * translateText posts a JSON body, and translateImage posts a multipart form holding the image
 * file. Both take the filter and detail levels from the settings at call time. Both hand the
 * pending call to resultOf, which maps three cases to a code and message: a delivered answer, a
 * transport failure with or without a server body, and any other exception.
 */
#include "services/translate/translation_service.h"

#include "providers/settings_provider.h"
#include "services/net/api_client.h"
#include "services/net/multipart_form.h"
#include "services/net/server_api.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

TranslationResult unknownError(const std::exception& error)
{
    // Code 500 with the exception text appended, which is used when nothing better is known.
    return TranslationResult(500, QStringLiteral("Unknown error: ") + QString::fromUtf8(error.what()));
}

// A malformed answer, whatever its status, is an outcome too.
TranslationResult resultFromBody(Json body, int status)
{
    try {
        // fromJson can throw for a body that is not an object, a "words" that is not a list, or a
        // word that is not an object. Here each of those becomes a 500 result instead.
        return TranslationResult::fromJson(std::move(body), status);
    } catch (const std::exception& error) {
        return unknownError(error);
    }
}

// Every answer, delivered or failed, becomes a result.
QCoro::Task<TranslationResult> resultOf(QCoro::Task<ApiResponse> call)
{
    try {
        ApiResponse response = co_await std::move(call);
        // A 200 with a body that is not an object counts as malformed and ends as a 500 through
        // the catch below.
        if (response.status == 200 && !response.body.is_object())
            throw std::invalid_argument("the answer is not a JSON object");
        // A null body becomes an empty object, so a bodiless answer keeps its HTTP status and gets
        // the message "Unknown error". For example, a 404 with no body gives code 404.
        Json body = response.body.is_null() ? Json::object() : std::move(response.body);
        co_return resultFromBody(std::move(body), response.status);
    } catch (const TransportFailure& failure) {
        const auto& response = failure.response();
        // A failed request that still carried an object body is read like an answer, with its own
        // status. The body is copied because the failure is only reachable by const reference.
        if (response && response->body.is_object())
            co_return resultFromBody(response->body, response->status);
        // Without a usable body, the response's status is used if there was a response, otherwise
        // 500.
        co_return TranslationResult(response ? response->status : 500,
                                    QStringLiteral("Connection failed: ")
                                        + failure.description().value_or(QString()));
    } catch (const std::exception& error) {
        // Any other exception, including the invalid_argument thrown above, becomes code 500.
        co_return unknownError(error);
    }
}

} // namespace

TranslationService::TranslationService(ApiClient& client, const SettingsProvider& settings)
    : _client(client)
    , _settings(settings)
{
}

QCoro::Task<TranslationResult> TranslationService::translateText(QString text)
{
    Json body = Json::object();
    body["text"] = text.toStdString();
    body["detail_level"] = _settings.detailLevel().toStdString();
    TranslationResult result = co_await resultOf(
        _client.post(QString::fromLatin1(ServerApi::translateText), std::move(body)));
    co_return result;
}

QCoro::Task<TranslationResult> TranslationService::translateImage(QString imagePath)
{
    QFile file(imagePath);
    // This is the service's only failure path. It happens before anything is sent, and the whole
    // file is then read into memory.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read %1: %2")
                                     .arg(imagePath, file.errorString())
                                     .toStdString());
    MultipartForm form;
    form.addFile(QStringLiteral("image"), QFileInfo(imagePath).fileName(), file.readAll());
    form.addField(QStringLiteral("filter_level"), _settings.filterLevel());
    form.addField(QStringLiteral("detail_level"), _settings.detailLevel());
    TranslationResult result = co_await resultOf(
        _client.post(QString::fromLatin1(ServerApi::translateImage), std::move(form)));
    co_return result;
}
