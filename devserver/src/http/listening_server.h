#pragma once

#include <httplib.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace devserver {

// A server whose listening socket takes a burst of connections and can be closed at any time.
// The HTTP layer listens with a backlog of 5: connections beyond it wait for the client to retry
// its handshake, a second or more. And its stop() is lost when it comes before the accept loop
// runs.
template <class Server> class ListeningServer : public Server {
public:
    using Server::Server;

    // Binds host:port (any free port for 0) and gives the port, or -1.
    int bindTo(const std::string& host, int port)
    {
        const int bound =
            port == 0 ? this->bind_to_any_port(host) : (this->bind_to_port(host, port) ? port : -1);
        if (bound >= 0)
            ::listen(this->svr_sock_, SOMAXCONN);
        return bound;
    }

    // Ends the accept loop, also one that has not started yet (it then returns at once).
    void closeListening()
    {
        const socket_t listening = this->svr_sock_.exchange(INVALID_SOCKET);
        if (listening != INVALID_SOCKET) {
            ::shutdown(listening, SHUT_RDWR);
            ::close(listening);
        }
    }
};

// The https side: the HTTP layer's own connection handling over TLS.
class TlsServer : public ListeningServer<httplib::SSLServer> {
public:
    using ListeningServer::ListeningServer;
};

} // namespace devserver
