#include "http/open_connections.h"

#include <sys/socket.h>

namespace devserver {

bool OpenConnections::add(socket_t socket)
{
    std::lock_guard lock(_mutex);
    if (_stopping)
        return false;
    _sockets.insert(socket);
    return true;
}

void OpenConnections::remove(socket_t socket)
{
    std::lock_guard lock(_mutex);
    _sockets.erase(socket);
}

bool OpenConnections::stopping() const
{
    std::lock_guard lock(_mutex);
    return _stopping;
}

void OpenConnections::stopAll()
{
    std::lock_guard lock(_mutex);
    _stopping = true;
    // A connection leaves the set before its socket is closed, so every number here is still its
    // own.
    for (const socket_t socket : _sockets)
        shutdown(socket, SHUT_RD);
}

} // namespace devserver
