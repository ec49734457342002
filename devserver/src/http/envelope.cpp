/*
 * Builds the JSON envelope every answer uses and sets it as the body with the HTTP status.
 */
#include "http/envelope.h"

#include <httplib.h>

namespace devserver {

void sendEnvelope(httplib::Response& res, int status, const std::string& message, const Json& data)
{
    Json body;
    body["code"] = status;
    body["message"] = message;
    body["data"] = data;
    res.status = status;
    // Compact output; invalid UTF-8 in any string is replaced instead of making dump throw.
    res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace),
                    "application/json; charset=utf-8");
}

void sendOk(httplib::Response& res, const Json& data, const std::string& message)
{
    sendEnvelope(res, 200, message, data);
}

void sendError(httplib::Response& res, int status, const std::string& message, const Json& data)
{
    sendEnvelope(res, status, message, data);
}

} // namespace devserver
