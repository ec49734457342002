#pragma once

#include "http/connection_limits.h"
#include "http/listening_server.h"
#include "http/open_connections.h"

#include <httplib.h>

namespace devserver {

// The HTTP server with connections that cannot starve it: each connection has a thread of its
// own (see WorkerPool), waits at most ConnectionLimits::idleWait for a request and must deliver
// each whole request within ConnectionLimits::requestArrival. Requests may name the whole address,
// as they do through a proxy.
class GuardedServer : public ListeningServer<httplib::Server> {
public:
    explicit GuardedServer(ConnectionLimits limits = {});

    // Stops accepting (also before the accept loop has started) and ends the open connections:
    // requests still arriving are refused, answers being made are sent. listen_after_bind()
    // returns once every connection has ended.
    void shutDown();

private:
    bool process_and_close_socket(socket_t socket) override;

    const ConnectionLimits _limits;
    OpenConnections _connections;
};

} // namespace devserver
