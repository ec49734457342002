#pragma once

#include <httplib.h>
#include <mutex>
#include <set>

namespace devserver {

// The connections a server is serving, so that a stop can end them: requests still arriving are
// refused, answers being made are finished and sent.
class OpenConnections {
public:
    // False once the server is stopping: the connection is to be closed at once.
    bool add(socket_t socket);
    void remove(socket_t socket);
    bool stopping() const;
    // Ends reading on every connection; no new one is taken.
    void stopAll();

private:
    mutable std::mutex _mutex;
    std::set<socket_t> _sockets;
    bool _stopping = false;
};

} // namespace devserver
