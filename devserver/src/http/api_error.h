#pragma once

#include "core/json.h"

#include <stdexcept>
#include <string>

namespace devserver {

// A refusal with an HTTP status and a message written for the user; handlers throw it and
// the router turns it into an envelope. "data" carries details such as "required"/"balance".
class ApiError : public std::runtime_error {
public:
    ApiError(int status, const std::string& message, Json data = nullptr)
        : std::runtime_error(message)
        , _status(status)
        , _data(std::move(data))
    {
    }

    int status() const { return _status; }
    const Json& data() const { return _data; }

private:
    int _status;
    Json _data;
};

} // namespace devserver
