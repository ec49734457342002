/*
 * Registers handlers on the HTTP server under an escaped API prefix, wrapping each in guarded() so
 * exceptions become envelopes and, for user routes, in forUser() so the bearer token is checked
 * first.
 */
#include "http/router.h"

#include "http/access_verifier.h"
#include "http/api_error.h"
#include "http/envelope.h"

#include <httplib.h>

#include <iostream>

namespace devserver {

namespace {

std::string escapedForRegex(const std::string& text)
{
    // Every regex metacharacter in the prefix is escaped, so "/api.v1" becomes "/api\.v1"; the
    // route path appended later stays a regex.
    static const std::string special = R"(\^$.|?*+()[]{})";
    std::string escaped;
    for (const char c : text) {
        if (special.find(c) != std::string::npos)
            escaped.push_back('\\');
        escaped.push_back(c);
    }
    return escaped;
}

std::string bearerToken(const httplib::Request& req)
{
    static const std::string scheme = "Bearer ";
    const std::string header = req.get_header_value("Authorization");
    // The scheme must match case-sensitively; any other header gives an empty token, which the
    // verifier then judges.
    return header.compare(0, scheme.size(), scheme) == 0 ? header.substr(scheme.size()) : std::string();
}

} // namespace

Router::Router(httplib::Server& server, std::string apiPrefix, const AccessVerifier& verifier)
    : _server(server)
    , _prefixPattern(escapedForRegex(apiPrefix))
    , _verifier(verifier)
{
}

Router::Handler Router::guarded(Handler handler)
{
    return [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        try {
            handler(req, res);
        } catch (const ApiError& error) {
            // An ApiError keeps its own status, message and data.
            sendError(res, error.status(), error.what(), error.data());
        } catch (const std::exception& error) {
            // Other failures are logged with method and path, while the client sees only a generic
            // 500.
            std::cerr << "[devserver] " << req.method << ' ' << req.path << " failed: " << error.what()
                      << std::endl;
            sendError(res, 500, "Internal server error");
        }
    };
}

Router::Handler Router::forUser(UserHandler handler) const
{
    // Captures this, so the Router must outlive the server's use of its handlers.
    return [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        const auto userId = _verifier.userForAccessToken(bearerToken(req));
        // The ApiError thrown here is caught by the guarded() wrapper that getForUser, postForUser
        // and deleteForUser each put around this handler.
        if (!userId)
            throw ApiError(401, "Invalid or expired token");
        handler(req, res, *userId);
    };
}

std::string Router::apiPattern(const std::string& path) const
{
    return _prefixPattern + path;
}

void Router::get(const std::string& path, Handler handler)
{
    _server.Get(apiPattern(path), guarded(std::move(handler)));
}

void Router::post(const std::string& path, Handler handler)
{
    _server.Post(apiPattern(path), guarded(std::move(handler)));
}

void Router::getForUser(const std::string& path, UserHandler handler)
{
    get(path, forUser(std::move(handler)));
}

void Router::postForUser(const std::string& path, UserHandler handler)
{
    post(path, forUser(std::move(handler)));
}

void Router::deleteForUser(const std::string& path, UserHandler handler)
{
    _server.Delete(apiPattern(path), guarded(forUser(std::move(handler))));
}

// Origin routes skip the prefix and the token check; only guarded() is applied.
void Router::getAtOrigin(const std::string& path, Handler handler)
{
    _server.Get(path, guarded(std::move(handler)));
}

void Router::postAtOrigin(const std::string& path, Handler handler)
{
    _server.Post(path, guarded(std::move(handler)));
}

void Router::deleteAtOrigin(const std::string& path, Handler handler)
{
    _server.Delete(path, guarded(std::move(handler)));
}

} // namespace devserver
