#pragma once

#include "core/json.h"

#include <string>

namespace httplib {
struct Response;
}

namespace devserver {

// Every answer is {"code", "message", "data"}; "code" repeats the HTTP status.
void sendEnvelope(httplib::Response& res, int status, const std::string& message, const Json& data);

void sendOk(httplib::Response& res, const Json& data, const std::string& message = "success");

void sendError(httplib::Response& res, int status, const std::string& message,
               const Json& data = nullptr);

} // namespace devserver
