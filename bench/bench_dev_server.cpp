/*
 * Runs the development server inside the benchmark's own process on a port the system picks, over
 * a fresh data folder under the system temp directory. The constructor binds before the serving
 * thread starts listening, then signs up one user, funds it and keeps its bearer header for every
 * timed request. The destructor undoes this in reverse order. The two free helpers turn durations
 * into milliseconds and pick a percentile from samples.
 */
#include "bench_dev_server.h"

#include "core/json.h"
#include "core/secure_random.h"

#include <algorithm>

using namespace devserver;

namespace {

ServerOptions benchOptions(const std::filesystem::path& dataDir)
{
    ServerOptions options;
    // Port 0 leaves the choice of a free port to the system; the number that bind() returns is
    // what clients connect to.
    options.port = 0;
    options.dataDir = dataDir;
    options.devFaults = true;
    options.logRequests = false;
    return options;
}

} // namespace

// Members start in their declared order. _dataDir exists before the server options use it, and
// _port is bound before the thread calls listen(), so the setup requests below reach a socket that
// is already open.
BenchDevServer::BenchDevServer()
    : _dataDir(std::filesystem::temp_directory_path() / ("quelm-devserver-bench-" + randomHex(6)))
    , _server(benchOptions(_dataDir))
    , _port(_server.bind())
    , _serving([this] { _server.listen(); })
{
    httplib::Client setup = client();
    const Json body{{"email", "bench@example.com"}, {"password", "bench-password"}};
    const auto answer = setup.Post("/api/auth/email/register", body.dump(), "application/json");
    setup.Post("/__dev/credits", Json{{"email", "bench@example.com"}, {"balance", 1000000000}}.dump(),
               "application/json");
    // The token is read from data.token of the sign-up answer; every benchmark request sends it as
    // a Bearer header.
    const std::string token = Json::parse(answer->body)["data"]["token"];
    _headers = {{"Authorization", "Bearer " + token}};
}

BenchDevServer::~BenchDevServer()
{
    // stop() must come first, since listen() only returns on the serving thread once the server
    // stops. The folder is removed only after the join, when nothing can still write to it.
    _server.stop();
    _serving.join();
    std::filesystem::remove_all(_dataDir);
}

httplib::Client BenchDevServer::client() const
{
    httplib::Client client("127.0.0.1", _port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    return client;
}

double benchMilliseconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double benchPercentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    // Picks the nearest rank, rounded. With 400 samples and 0.95 the index is 0.95 × 399 + 0.5 =
    // 379.55, so 379; 1.0 always gives the largest. The vector is taken by value, so the caller's
    // order is left unchanged.
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}
