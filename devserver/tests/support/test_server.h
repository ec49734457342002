#pragma once

#include "app/server_options.h"
#include "core/json.h"

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace devserver {

class DevServer;

// An answer as the tests read it: the status, the decoded body (null when not JSON) and the headers.
struct Answer {
    int status = 0;
    Json body;
    std::string raw;
    httplib::Headers headers;
};

// A development server in this process on a free loopback port, over a temporary data folder
// that it removes at the end. restart() keeps the folder, as a real restart would.
class TestServer {
public:
    explicit TestServer(ServerOptions options = defaultOptions());
    ~TestServer();

    static ServerOptions defaultOptions();

    void restart();
    int port() const { return _port; }
    int tlsPort() const;
    const ServerOptions& options() const { return _options; }

    httplib::Client client() const;

    Answer get(const std::string& path, const std::string& token = {}) const;
    Answer post(const std::string& path, const Json& body, const std::string& token = {}) const;
    // The body as it stands, sent as application/json unless another type (or none: "") is given.
    Answer postRaw(const std::string& path, const std::string& body, const std::string& token = {},
                   const std::string& contentType = "application/json") const;

    // Registers a new account and gives its access and refresh tokens.
    std::pair<std::string, std::string> registerUser(const std::string& email,
                                                     const std::string& password = "secret-pass");

private:
    void start();
    void stop();

    ServerOptions _options;
    std::unique_ptr<DevServer> _server;
    std::thread _thread;
    int _port = 0;
};

Answer answerOf(const httplib::Result& result);

// "/api" + path.
std::string api(const std::string& path);

} // namespace devserver
