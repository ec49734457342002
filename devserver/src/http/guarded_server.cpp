#include "http/guarded_server.h"

#include "http/socket_stream.h"
#include "http/worker_pool.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace devserver {

namespace {

// A request that came through a proxy may name the whole address ("GET http://host:port/api/x");
// routes match on the path alone.
void dropOrigin(httplib::Request& req)
{
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (req.path.starts_with(scheme)) {
            const auto pathStart = req.path.find('/', scheme.size());
            req.path = pathStart == std::string::npos ? "/" : req.path.substr(pathStart);
            return;
        }
    }
}

// The body a request announced, as far as the connection needs to know it.
struct AnnouncedBody {
    bool headRead = false;            // the request got as far as routing
    std::optional<std::size_t> bytes; // absent for a chunked body
};

// A request answered before its body was read (refused early, say) leaves the body on the
// connection, where it would be taken for the next request: read it away, or close.
bool bodyDealtWith(SocketStream& stream, const AnnouncedBody& body)
{
    if (!body.headRead)
        return false;
    return body.bytes ? stream.dropRestOfBody(*body.bytes) : stream.bodyBytesTaken() > 0;
}

// After an early answer the peer may still be sending its request. Closing with its bytes unread
// makes the kernel reset the connection, and the reset destroys the answer before the peer has
// read it. So stop writing, read and drop what still comes, and close once the peer is done too
// (or has had its time and bytes).
void lingerBeforeClose(socket_t socket, const ConnectionLimits& limits)
{
    using Clock = std::chrono::steady_clock;
    shutdown(socket, SHUT_WR);
    const auto deadline = Clock::now() + limits.lingerWait;
    std::array<char, 64 * 1024> scrap;
    std::size_t dropped = 0;
    while (dropped < limits.lingerBytes) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || !awaitSocket(socket, POLLIN, std::min(left, limits.lingerPause)))
            return;
        ssize_t got;
        do
            got = recv(socket, scrap.data(), scrap.size(), 0);
        while (got < 0 && errno == EINTR);
        if (got <= 0)
            return;
        dropped += static_cast<std::size_t>(got);
    }
}

} // namespace

GuardedServer::GuardedServer(ConnectionLimits limits)
    : _limits(limits)
{
    new_task_queue = [this] { return new WorkerPool(_limits.spareWorkers, _limits.mostWorkers); };
}

void GuardedServer::shutDown()
{
    closeListening();
    _connections.stopAll();
}

bool GuardedServer::process_and_close_socket(socket_t socket)
{
    bool served = false;
    if (_connections.add(socket)) {
        SocketStream stream(socket, _limits);
        bool requestUnfinished = false;
        for (int count = 1; count <= _limits.requestsPerConnection; ++count) {
            if (!stream.awaitRequest() || _connections.stopping())
                break;
            bool peerClosed = false;
            AnnouncedBody body;
            served = process_request(stream, count == _limits.requestsPerConnection, peerClosed,
                                     [&body](httplib::Request& req) {
                                         dropOrigin(req);
                                         body.headRead = true;
                                         if (!req.has_header("Transfer-Encoding"))
                                             body.bytes = req.get_header_value<std::uint64_t>("Content-Length");
                                     });
            if (peerClosed)
                break;
            requestUnfinished = !served || stream.cutOff() || !bodyDealtWith(stream, body);
            if (requestUnfinished)
                break;
        }
        // Still in the open set while lingering, so a stop ends the wait at once.
        if (requestUnfinished)
            lingerBeforeClose(socket, _limits);
        _connections.remove(socket);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

} // namespace devserver
