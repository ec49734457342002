/*
 * Assembles and runs the development server. The constructor checks the loopback-only options,
 * prepares the data folder and builds each shared service once. It then creates the http server
 * with its router and handlers, an optional https twin, and finally the route modules, which hold
 * references to those services. Each module adds its routes to the http router and, when https is
 * on, to the https router as well, so both ports serve the same API. After construction, bind()
 * opens the sockets and listen() serves https on a second thread while http runs on the calling
 * one.
 */
#include "app/dev_server.h"

#include "accounts/auth_routes.h"
#include "accounts/dev_outbox.h"
#include "accounts/password_reset_routes.h"
#include "accounts/sign_in_throttle.h"
#include "accounts/profile_routes.h"
#include "app/demo_account.h"
#include "billing/billing_routes.h"
#include "billing/credit_book.h"
#include "config/system_config.h"
#include "config/system_routes.h"
#include "dev/dev_routes.h"
#include "dev/fault_injector.h"
#include "dictionary/dictionaries.h"
#include "history/history_routes.h"
#include "http/envelope.h"
#include "http/guarded_server.h"
#include "http/router.h"
#include "http/tls_certificate.h"
#include "http/worker_pool.h"
#include "learning/dictionary_routes.h"
#include "learning/learning_routes.h"
#include "media/media_routes.h"
#include "practice/comprehension_routes.h"
#include "practice/line_review.h"
#include "practice/speaking_routes.h"
#include "practice/speech_recognizer.h"
#include "practice/writing_routes.h"
#include "media/media_store.h"
#include "ocr/ocr_engine.h"
#include "privacy/privacy_routes.h"
#include "store/database.h"
#include "support/support_routes.h"
#include "tokens/server_secret.h"
#include "tokens/session_tokens.h"
#include "translate/translate_routes.h"
#include "updates/update_routes.h"
#include "vocabulary/vocab_routes.h"

#include <httplib.h>

#include <chrono>
#include <iostream>
#include <stdexcept>
#include <thread>

namespace devserver {

namespace {

// When the request this thread is serving reached routing; each request runs on one thread.
thread_local std::chrono::steady_clock::time_point requestStart;

bool isLoopback(const std::string& host)
{
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

// Gives the message placed in the error envelope for a status the HTTP layer refused with; any
// code from 500 up gets the server-error text, and any other unlisted code, such as 403, gets the
// generic one.
std::string statusMessage(int status)
{
    switch (status) {
    case 400:
        return "Bad request";
    case 404:
        return "Not found";
    case 405:
        return "Method not allowed";
    case 413:
        return "Request body is too large";
    case 414:
        return "Request address is too long";
    default:
        return status >= 500 ? "Internal server error" : "Request failed";
    }
}

} // namespace

DevServer::DevServer(ServerOptions options)
    : _options(std::move(options))
{
    // Both loopback checks run before anything touches disk, so a refused set-up creates no data
    // folder or database.
    if (_options.seedDemo && !isLoopback(_options.host))
        throw std::runtime_error("--seed-demo is refused on a non-loopback address: the demo password is public");
    if (_options.devFaults && !isLoopback(_options.host))
        throw std::runtime_error("--dev-faults is refused on a non-loopback address: its outbox hands out "
                                 "password reset codes");
    // The data folder holds the database and the server secret, so its permissions are replaced
    // with owner-only access (0700), even when the folder already existed.
    std::filesystem::create_directories(_options.dataDir);
    std::filesystem::permissions(_options.dataDir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    // Order matters: the database must exist before the session tokens, which take it by
    // reference, and the configuration before the credit book, which reads the market and credit
    // rules from it.
    _db = std::make_unique<Database>(_options.dataDir / "devserver.sqlite3");
    _config = std::make_unique<SystemConfig>(SystemConfig::load(_options.configFile, _options.market));
    _tokens = std::make_unique<SessionTokens>(*_db, loadOrCreateServerSecret(_options.dataDir),
                                              _options.accessTokenSeconds, _options.refreshTokenSeconds);
    _signInThrottle = std::make_unique<SignInThrottle>(_options.signInLimits);
    _credits = std::make_unique<CreditBook>(*_config);
    _outbox = std::make_unique<DevOutbox>();
    _dictionaries = std::make_unique<DictionaryLoader>(_options.dictDir, _options.wordNetDir,
                                                       _options.preloadDictionaries);
    _ocr = std::make_unique<OcrEngine>();
    _checkers = std::make_unique<LanguageCheckers>();
    _recognizer = std::make_unique<SpeechRecognizer>();
    _media = std::make_unique<MediaStore>(_options.dataDir / "media");
    _faults = std::make_unique<FaultInjector>();
    // The updates folder is resolved once and written back into the options, so addModules can
    // dereference updatesDir without checking it.
    const auto updatesDir = _options.updatesDir.value_or(_options.dataDir / "updates");
    std::filesystem::create_directories(updatesDir);
    _options.updatesDir = updatesDir;
    // Seeding comes after the credit book exists, because the demo account's starting credits are
    // granted through it.
    if (_options.seedDemo)
        seedDemoAccount(*_db, *_credits);

    // The https server and its router come from addTlsServer, which must run before addModules,
    // because modules add routes to _httpsRouter only when it is set.
    _http = std::make_unique<GuardedServer>();
    _router = std::make_unique<Router>(*_http, _options.apiPrefix, *_tokens);
    installHandlers(*_http);
    if (_options.tlsPort)
        addTlsServer();
    addModules();
}

DevServer::~DevServer()
{
    // Stops serving before the members the handlers use are destroyed.
    stop();
}

// Modules keep references into services owned by this object; _modules is declared last and so is
// destroyed first, before anything it refers to.
void DevServer::addModules()
{
    _modules.push_back(std::make_unique<SystemRoutes>(*_config));
    _modules.push_back(std::make_unique<AuthRoutes>(*_db, *_tokens, *_credits, *_config, *_signInThrottle));
    _modules.push_back(std::make_unique<PasswordResetRoutes>(*_db, *_tokens, *_outbox, *_signInThrottle,
                                                             _options.signInLimits.codeInterval));
    _modules.push_back(std::make_unique<ProfileRoutes>(*_db, *_credits));
    _modules.push_back(
        std::make_unique<TranslateRoutes>(*_db, *_credits, *_config, *_dictionaries, *_ocr, *_media));
    _modules.push_back(std::make_unique<HistoryRoutes>(*_db));
    _modules.push_back(std::make_unique<VocabRoutes>(*_db));
    _modules.push_back(std::make_unique<LearningRoutes>(*_db, *_credits, *_config, *_dictionaries));
    _modules.push_back(std::make_unique<DictionaryRoutes>(*_db, *_credits, *_config, *_dictionaries));
    _modules.push_back(std::make_unique<ComprehensionRoutes>(*_db, *_credits, *_config, *_dictionaries));
    _modules.push_back(std::make_unique<WritingRoutes>(*_db, *_credits, *_config, *_dictionaries, *_checkers));
    _modules.push_back(
        std::make_unique<SpeakingRoutes>(*_db, *_credits, *_config, *_dictionaries, *_checkers, *_recognizer));
    _modules.push_back(std::make_unique<BillingRoutes>(*_db, *_config));
    _modules.push_back(std::make_unique<PrivacyRoutes>(*_db, *_credits, *_config));
    _modules.push_back(std::make_unique<SupportRoutes>(*_db));
    _modules.push_back(std::make_unique<MediaRoutes>(*_media));
    _modules.push_back(std::make_unique<UpdateRoutes>(*_options.updatesDir));
    // The /__dev/ routes exist only with --dev-faults, which the constructor accepts only on a
    // loopback host.
    if (_options.devFaults) {
        _modules.push_back(std::make_unique<DevRoutes>(*_db, *_faults, *_tokens, *_outbox, *_credits, *_config));
    }
    // Registering both routers in one loop keeps the http and https routes identical; _httpsRouter
    // is null when no https server was made.
    for (const auto& module : _modules) {
        module->addRoutes(*_router);
        if (_httpsRouter)
            module->addRoutes(*_httpsRouter);
    }
}

void DevServer::addTlsServer()
{
    // Without --tls-cert, the pair ensureSelfSignedCertificate gives under <data dir>/tls is used;
    // parsing guarantees tlsKey is set whenever tlsCert is.
    const TlsFiles files = _options.tlsCert ? TlsFiles{*_options.tlsCert, *_options.tlsKey}
                                            : ensureSelfSignedCertificate(_options.dataDir / "tls");
    _https = std::make_unique<TlsServer>(files.certificate.c_str(), files.key.c_str());
    // A certificate or key that cannot be loaded fails construction rather than leaving https
    // quietly off.
    if (!_https->is_valid())
        throw std::runtime_error("cannot serve https with " + files.certificate.string() + " and " +
                                 files.key.string());
    // The https side keeps the HTTP layer's own connection handling (a time-out per read), with
    // the same elastic pool, so silent connections cannot starve it either.
    const ConnectionLimits limits;
    // The idle wait is truncated to whole seconds because the keep-alive timeout takes a seconds
    // count; an idle wait of 2500 ms gives 2.
    const auto idleSeconds = std::chrono::duration_cast<std::chrono::seconds>(limits.idleWait);
    // The https server calls this to get its task queue and owns the pool returned, which is sized
    // by the same ConnectionLimits as the http side.
    _https->new_task_queue = [limits] {
        return new WorkerPool(limits.spareWorkers, limits.mostWorkers);
    };
    _https->set_keep_alive_timeout(idleSeconds.count());
    _https->set_read_timeout(idleSeconds);
    // A connection is closed after requestsPerConnection requests even while it stays busy.
    _https->set_keep_alive_max_count(static_cast<std::size_t>(limits.requestsPerConnection));
    _httpsRouter = std::make_unique<Router>(*_https, _options.apiPrefix, *_tokens);
    installHandlers(*_https);
}

template <class Server> void DevServer::installHandlers(Server& server)
{
    // Bodies over largestBody are refused by the HTTP layer (status 413) before any route runs,
    // and the error handler below gives that refusal an envelope.
    server.set_payload_max_length(ConnectionLimits().largestBody);
    // Answers go out at once instead of waiting on the peer's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    // Runs before routing for every request: it stamps the start time the logger reads, then, only
    // with --dev-faults, lets the fault injector answer in place of the route. Paths starting
    // "/__dev/" are never intercepted, so the fault controls themselves keep answering.
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        requestStart = std::chrono::steady_clock::now();
        if (!_options.devFaults || req.path.rfind("/__dev/", 0) == 0)
            return httplib::Server::HandlerResponse::Unhandled;
        return _faults->intercept(req, res) ? httplib::Server::HandlerResponse::Handled
                                            : httplib::Server::HandlerResponse::Unhandled;
    });
    // Refusals made by the HTTP layer itself (unknown path, body too large) get an envelope too.
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Only a response with an empty body is wrapped, so a route that already wrote its own
        // error body keeps it; a bare 404 from the layer gets "Not found".
        if (res.body.empty())
            sendError(res, res.status, statusMessage(res.status));
    });
    // The exception itself is ignored: the log names only the method and path, and the client gets
    // a generic 500 envelope.
    server.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
        std::cerr << "[devserver] " << req.method << ' ' << req.path << " failed" << std::endl;
        sendError(res, 500, statusMessage(500));
    });
    if (_options.logRequests) {
        server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
            // The request's own time on the server, from routing to the answer being sent.
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - requestStart;
            std::cout << "[devserver] " << req.method << ' ' << req.path << ' ' << res.status << ' '
                      << spent.count() << " ms" << std::endl;
        });
    }
}

namespace {

template <class Server> int bindServer(Server& server, const std::string& host, int port)
{
    // bindTo yields the bound port, which is the system's choice when port is 0; a negative result
    // is treated as a failed bind.
    const int bound = server.bindTo(host, port);
    if (bound < 0)
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    return bound;
}

} // namespace

int DevServer::bind()
{
    const int port = bindServer(*_http, _options.host, _options.port);
    // tlsPort() stays -1 when there is no https server.
    if (_https)
        _tlsPort = bindServer(*_https, _options.host, *_options.tlsPort);
    return port;
}

bool DevServer::listen()
{
    // https serves on its own thread while http blocks this one; once http returns, https stops
    // listening so its thread can be joined. The result reflects the http side only.
    std::thread https;
    if (_https)
        https = std::thread([this] { _https->listen_after_bind(); });
    const bool served = _http->listen_after_bind();
    if (https.joinable()) {
        _https->closeListening();
        https.join();
    }
    return served;
}

void DevServer::stop()
{
    // listen() is blocked in the http server, so shutting it down makes listen() return, and
    // listen() then closes https and joins its thread.
    if (_http)
        _http->shutDown();
    if (_https)
        _https->closeListening();
}

} // namespace devserver
