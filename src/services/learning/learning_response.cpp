/*
 * Reads the learning calls' server envelope and maps failures to the exceptions the user sees. A
 * completed exchange goes through _ensureSuccess and _extractData, and _asMap or _asList then
 * checks the shape of the data. A failed exchange goes through _failure. It picks the message with
 * _dioMessage and turns a 402 into an InsufficientCreditsException that carries the required and
 * available credit amounts.
 */
#include "services/learning/learning_response.h"

#include "core/json_numbers.h"
#include "l10n/app_localizations.h"
#include "services/net/service_failure.h"

namespace {

// "required" / "balance" of the failure's "data", fractions dropped; 0 when missing or not a
// usable number.
qint64 creditAmount(const Json& data, const char* key)
{
    if (!data.is_object())
        return 0;
    const auto it = data.find(key);
    if (it == data.end())
        return 0;
    return jsonTruncatedInteger(*it).value_or(0);
}

} // namespace

void LearningResponse::_ensureSuccess(const ApiResponse& response)
{
    // A body that is not an object carries no code to check and passes as is; the data reading
    // that follows is what rejects it.
    if (!response.body.is_object())
        return;
    if (jsonMemberText(response.body, "code") == QLatin1String("200"))
        return;
    throw ServiceFailure(jsonMemberText(response.body, "message")
                             .value_or(AppLocalizations::forMarket().requestFailedWithoutMessage()));
}

Json LearningResponse::_extractData(const ApiResponse& response)
{
    _ensureSuccess(response);
    // A non-object body yields null, which _asMap then turns into a format error.
    if (!response.body.is_object())
        return nullptr;
    return response.body.value("data", Json());
}

ServiceFailure LearningResponse::_formatError(const std::optional<QString>& text)
{
    return ServiceFailure(text.value_or(AppLocalizations::forMarket().unexpectedResponseFormat()));
}

Json LearningResponse::_asMap(const Json& value, const std::optional<QString>& fallback)
{
    if (value.is_object())
        return value;
    throw _formatError(fallback);
}

Json LearningResponse::_asList(const Json& value, const char* member)
{
    // Called without a fallback: data that is not an object fails with the market's general
    // format-error text. Only a missing or non-array member gives an empty list.
    const Json object = _asMap(value);
    const auto it = object.find(member);
    if (it != object.end() && it->is_array())
        return *it;
    return Json::array();
}

QString LearningResponse::_dioMessage(const TransportFailure& failure, const QString& fallback)
{
    // The server's message comes before the client's description, and an empty string at either
    // level is skipped. A body message "" with the description "timeout" gives "timeout".
    if (const auto& response = failure.response()) {
        const auto message = jsonMemberText(response->body, "message");
        if (message && !message->isEmpty())
            return *message;
    }
    if (failure.description() && !failure.description()->isEmpty())
        return *failure.description();
    return fallback;
}

std::exception_ptr LearningResponse::_failure(const TransportFailure& failure,
                                              const QString& fallback)
{
    // Static, so that `body` and `data` can be bound by reference when there is no response. A
    // default Json is null, so every is_object test on it is false.
    static const Json noBody;
    const Json& body = failure.response() ? failure.response()->body : noBody;
    const bool codeIs402 = body.is_object() && body.contains("code")
        && jsonNumberEquals(body.at("code"), 402);
    const QString message = _dioMessage(failure, fallback);
    // Either signal is enough. A 402 status with no body still yields the credits exception, with
    // both amounts 0.
    if (failure.status() == 402 || codeIs402) {
        const Json& data = body.is_object() && body.contains("data") ? body.at("data") : noBody;
        return std::make_exception_ptr(InsufficientCreditsException(
            creditAmount(data, "required"), creditAmount(data, "balance"), message));
    }
    return std::make_exception_ptr(ServiceFailure(message));
}
