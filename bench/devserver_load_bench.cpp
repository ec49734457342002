// The development server's answer time with hostile connections open: p95 of 500 normal
// requests (each on a new connection, 40 ms apart) on a quiet server, then while 200 connections
// send nothing and 20 send one byte per second; the loaded p95 is to stay within twice the quiet
// one. Everything runs on 127.0.0.1 with the server in this process.
#include "bench_dev_server.h"
#include "bench_report.h"
#include "support/peer_socket.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>
#include <vector>

using namespace devserver;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int requests = 500;
constexpr int idleConnections = 200;
constexpr int slowConnections = 20;
// Requests are spread over 20 s, longer than the server gives a silent connection or a whole
// request, so the hostile peers are cut off and come back while they are timed.
constexpr auto requestSpacing = std::chrono::milliseconds(40);

std::vector<double> timeRequests(int port)
{
    std::vector<double> samples;
    for (int i = 0; i < requests; ++i) {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(std::chrono::seconds(30));
        client.set_read_timeout(std::chrono::seconds(30));
        const auto started = Clock::now();
        const auto answer = client.Get("/api/system/config");
        if (!answer || answer->status != 200) {
            std::cerr << "request " << i << " failed" << std::endl;
            break;
        }
        samples.push_back(benchMilliseconds(Clock::now() - started));
        std::this_thread::sleep_until(started + requestSpacing);
    }
    return samples;
}

// Holds the hostile connections open, opening a new one whenever the server closes one, until
// told to stop. The slow ones send a request one byte per second.
class HostilePeers {
public:
    explicit HostilePeers(int port)
        : _port(port)
        , _thread([this] { run(); })
    {
    }

    ~HostilePeers()
    {
        _stop = true;
        _thread.join();
    }

    int reopened() const { return _reopened; }

private:
    void run()
    {
        static const std::string request =
            "GET /api/system/config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        std::vector<PeerSocket> idle;
        std::vector<std::pair<PeerSocket, std::size_t>> slow;
        for (int i = 0; i < idleConnections; ++i)
            idle.emplace_back(_port);
        for (int i = 0; i < slowConnections; ++i)
            slow.emplace_back(PeerSocket(_port), 0);
        auto nextByte = Clock::now();
        while (!_stop) {
            for (PeerSocket& peer : idle) {
                if (peer.closedWithin(std::chrono::milliseconds(0))) {
                    peer = PeerSocket(_port);
                    ++_reopened;
                }
            }
            if (Clock::now() >= nextByte) {
                nextByte += std::chrono::seconds(1);
                for (auto& [peer, sent] : slow) {
                    if (!peer.send(request.substr(sent % request.size(), 1))) {
                        peer = PeerSocket(_port);
                        ++_reopened;
                    }
                    ++sent;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    int _port;
    std::atomic<bool> _stop = false;
    std::atomic<int> _reopened = 0;
    std::thread _thread;
};

} // namespace

int main()
{
    BenchDevServer server;
    const auto quiet = timeRequests(server.port());
    std::vector<double> loaded;
    int reopened = 0;
    {
        HostilePeers peers(server.port());
        std::this_thread::sleep_for(std::chrono::seconds(2));
        loaded = timeRequests(server.port());
        reopened = peers.reopened();
    }
    if (quiet.size() != requests || loaded.size() != requests)
        return 1;
    const double quietP95 = benchPercentile(quiet, 0.95);
    std::printf(
        "%d requests each, on new connections; %d idle + %d one-byte-per-second connections held "
        "(%d reopened after the server closed them)\n",
        requests, idleConnections, slowConnections, reopened);
    std::printf("%-44s %10.3f ms\n", "p50 quiet", benchPercentile(quiet, 0.5));
    std::printf("%-44s %10.3f ms\n", "p95 quiet", quietP95);
    std::printf("%-44s %10.3f ms\n", "p50 with hostile connections", benchPercentile(loaded, 0.5));
    report("p95 with hostile connections", benchPercentile(loaded, 0.95), 2 * quietP95);
    return 0;
}
