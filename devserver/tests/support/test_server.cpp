/*
 * Runs a DevServer on a background thread for tests and wraps the HTTP calls they make against it.
 * start() binds first, so the chosen port is known before listen() runs on the thread, and stop()
 * stops the server before joining that thread. Each request uses a new client with a 60 second
 * read timeout and turns its result into an Answer.
 */
#include "support/test_server.h"

#include "app/dev_server.h"
#include "core/secure_random.h"

#include <gtest/gtest.h>

namespace devserver {

ServerOptions TestServer::defaultOptions()
{
    ServerOptions options;
    // Port 0 lets bind() pick a free port; the random suffix gives each server its own data
    // folder.
    options.port = 0;
    options.dataDir = std::filesystem::temp_directory_path() / ("quelm-devserver-test-" + randomHex(6));
    options.devFaults = true;
    options.preloadDictionaries = false;
    return options;
}

TestServer::TestServer(ServerOptions options)
    : _options(std::move(options))
{
    start();
}

TestServer::~TestServer()
{
    stop();
    std::error_code ignored;
    std::filesystem::remove_all(_options.dataDir, ignored);
}

void TestServer::start()
{
    _server = std::make_unique<DevServer>(_options);
    _port = _server->bind();
    _thread = std::thread([this] { _server->listen(); });
}

void TestServer::stop()
{
    if (!_server)
        return;
    _server->stop();
    _thread.join();
    _server.reset();
}

void TestServer::restart()
{
    stop();
    // The previously bound port is put back into the options, so clients and sockets made before
    // the restart still reach the server.
    _options.port = _port;
    start();
}

int TestServer::tlsPort() const
{
    return _server->tlsPort();
}

httplib::Client TestServer::client() const
{
    httplib::Client client("127.0.0.1", _port);
    client.set_read_timeout(60, 0);
    return client;
}

Answer answerOf(const httplib::Result& result)
{
    Answer answer;
    // A request that got no response at all leaves status 0 and a null body.
    if (!result)
        return answer;
    answer.status = result->status;
    answer.raw = result->body;
    answer.headers = result->headers;
    // Parsing without exceptions marks a non-JSON body as discarded, which becomes null here.
    answer.body = Json::parse(result->body, nullptr, false);
    if (answer.body.is_discarded())
        answer.body = nullptr;
    return answer;
}

std::string api(const std::string& path)
{
    return "/api" + path;
}

namespace {

httplib::Headers bearer(const std::string& token)
{
    // An empty token sends no Authorization header, for calls made while signed out.
    if (token.empty())
        return {};
    return {{"Authorization", "Bearer " + token}};
}

} // namespace

Answer TestServer::get(const std::string& path, const std::string& token) const
{
    return answerOf(client().Get(path, bearer(token)));
}

Answer TestServer::post(const std::string& path, const Json& body, const std::string& token) const
{
    return postRaw(path, body.dump(), token);
}

Answer TestServer::postRaw(const std::string& path, const std::string& body, const std::string& token,
                           const std::string& contentType) const
{
    return answerOf(client().Post(path, bearer(token), body, contentType));
}

std::pair<std::string, std::string> TestServer::registerUser(const std::string& email, const std::string& password)
{
    const Answer answer = post(api("/auth/email/register"), {{"email", email}, {"password", password}});
    EXPECT_EQ(answer.status, 200) << answer.raw;
    return {answer.body["data"].value("token", ""), answer.body["data"].value("refresh_token", "")};
}

} // namespace devserver
