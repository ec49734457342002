/*
 * Builds the failure text once, at construction, so what() returns a pointer into _what that stays
 * valid as long as the exception lives. A status exists only when an answer arrived.
 */
#include "services/net/api_response.h"

TransportFailure::TransportFailure(std::optional<ApiResponse> response,
                                   std::optional<QString> description)
    : _response(std::move(response))
    , _description(std::move(description))
{
    // The description comes first. Failing that, a kept answer gives text such as "HTTP status
    // 404"; with neither, a generic text is used.
    if (_description)
        _what = _description->toUtf8();
    else if (_response)
        _what = "HTTP status " + QByteArray::number(_response->status);
    else
        _what = "HTTP request failed";
}

std::optional<int> TransportFailure::status() const
{
    if (!_response)
        return std::nullopt;
    return _response->status;
}
