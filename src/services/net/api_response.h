#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

// One delivered answer of the server. The body is decoded JSON when the answer says it is
// JSON, the answer's text otherwise, and null when the answer had no body.
struct ApiResponse {
    int status = 0;
    Json body;
};

// A call that did not end in a 2xx answer: either the server answered with another status
// (the answer is kept) or no usable answer arrived (time-out, connection trouble), in which
// case the HTTP client's own description says what happened.
class TransportFailure : public std::exception {
public:
    TransportFailure(std::optional<ApiResponse> response, std::optional<QString> description);

    const std::optional<ApiResponse>& response() const { return _response; }
    std::optional<int> status() const;
    const std::optional<QString>& description() const { return _description; }

    const char* what() const noexcept override { return _what.constData(); }

private:
    std::optional<ApiResponse> _response;
    std::optional<QString> _description;
    QByteArray _what;
};
