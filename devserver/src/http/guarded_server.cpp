#include "http/guarded_server.h"

#include "http/socket_stream.h"
#include "http/worker_pool.h"

#include <sys/socket.h>
#include <unistd.h>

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
            if (!served || peerClosed || stream.cutOff() || !bodyDealtWith(stream, body))
                break;
        }
        _connections.remove(socket);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

} // namespace devserver
