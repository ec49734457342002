#pragma once

#include "app/server_options.h"

#include <memory>
#include <vector>

namespace devserver {

class CreditBook;
class Database;
class DevOutbox;
class DictionaryLoader;
class FaultInjector;
class GuardedServer;
class MediaStore;
class OcrEngine;
struct LanguageCheckers;
class SpeechRecognizer;
class RouteModule;
class Router;
class SessionTokens;
class SignInThrottle;
class SystemConfig;
class TlsServer;

// The whole server: storage, tokens, configuration, dictionaries and every route module.
// Construction prepares everything (and throws std::runtime_error on a bad set-up); bind() then
// listen() serve until stop(), which may be called from any thread.
class DevServer {
public:
    explicit DevServer(ServerOptions options);
    ~DevServer();

    // Binds the listening sockets and gives the http port (the chosen one when the option was
    // 0); the https port, when there is one, is tlsPort() from then on.
    int bind();
    int tlsPort() const { return _tlsPort; }
    // Serves until stop(); false when the server could not serve.
    bool listen();
    // Stops taking connections; requests still arriving are refused, answers being made are sent.
    void stop();

private:
    void addModules();
    template <class Server> void installHandlers(Server& server);
    void addTlsServer();

    ServerOptions _options;
    std::unique_ptr<Database> _db;
    std::unique_ptr<SystemConfig> _config;
    std::unique_ptr<SessionTokens> _tokens;
    std::unique_ptr<SignInThrottle> _signInThrottle;
    std::unique_ptr<CreditBook> _credits;
    std::unique_ptr<DevOutbox> _outbox;
    std::unique_ptr<DictionaryLoader> _dictionaries;
    std::unique_ptr<OcrEngine> _ocr;
    std::unique_ptr<LanguageCheckers> _checkers;
    std::unique_ptr<SpeechRecognizer> _recognizer;
    std::unique_ptr<MediaStore> _media;
    std::unique_ptr<FaultInjector> _faults;
    std::unique_ptr<GuardedServer> _http;
    std::unique_ptr<Router> _router;
    // The same routes over https.
    std::unique_ptr<TlsServer> _https;
    std::unique_ptr<Router> _httpsRouter;
    int _tlsPort = -1;
    std::vector<std::unique_ptr<RouteModule>> _modules;
};

} // namespace devserver
