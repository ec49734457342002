#pragma once

#include "services/net/api_response.h"
#include "services/net/service_failure.h"

#include <QString>

#include <exception>
#include <optional>

// How the learning calls read the envelope ("code", "message", "data") and turn a failed
// exchange into the one message the user sees.
class LearningResponse {
public:
    // Accepts a body that is not an object, or whose "code" reads "200"; otherwise throws a
    // ServiceFailure with the server's "message" or the market's "request failed" text.
    static void _ensureSuccess(const ApiResponse& response);
    // `_ensureSuccess`, then the body's "data" (null when absent).
    static Json _extractData(const ApiResponse& response);
    // The failure of an answer of the wrong shape: `text`, by default the market's
    // format-error text.
    static ServiceFailure _formatError(const std::optional<QString>& text);
    // The value as an object, or a ServiceFailure with `fallback` (by default the market's
    // format-error text).
    static Json _asMap(const Json& value, const std::optional<QString>& fallback = std::nullopt);
    // The named member of the object `value` when it is a list, else an empty list.
    static Json _asList(const Json& value, const char* member);
    // The server's non-empty "message", else the HTTP client's description, else `fallback`.
    static QString _dioMessage(const TransportFailure& failure, const QString& fallback);
    // InsufficientCreditsException for status 402 or body "code" 402, else a ServiceFailure.
    static std::exception_ptr _failure(const TransportFailure& failure, const QString& fallback);
};
