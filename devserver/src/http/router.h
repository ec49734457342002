#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace devserver {

class AccessVerifier;

// Registers handlers under the API prefix (paths are regular expressions, as in httplib).
// Every handler is guarded: an ApiError becomes its envelope, anything else a 500 envelope.
// The ...ForUser forms answer 401 unless the request carries an accepted bearer token.
class Router {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    using UserHandler =
        std::function<void(const httplib::Request&, httplib::Response&, std::int64_t userId)>;

    Router(httplib::Server& server, std::string apiPrefix, const AccessVerifier& verifier);

    void get(const std::string& path, Handler handler);
    void post(const std::string& path, Handler handler);
    void getForUser(const std::string& path, UserHandler handler);
    void postForUser(const std::string& path, UserHandler handler);
    void deleteForUser(const std::string& path, UserHandler handler);

    // Routes outside the API prefix (media, release feed, development endpoints).
    void getAtOrigin(const std::string& path, Handler handler);
    void postAtOrigin(const std::string& path, Handler handler);
    void deleteAtOrigin(const std::string& path, Handler handler);

    static Handler guarded(Handler handler);

private:
    Handler forUser(UserHandler handler) const;
    std::string apiPattern(const std::string& path) const;

    httplib::Server& _server;
    std::string _prefixPattern;
    const AccessVerifier& _verifier;
};

} // namespace devserver
