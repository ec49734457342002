/*
 * Wraps one loopback TCP socket that the object owns. A failed socket or connect leaves the
 * descriptor at -1, which every method treats as not connected. Moves hand the descriptor over and
 * leave the source at -1, so only one object ever closes it. Reading stops for good once recv
 * reports end of stream or an error, recorded in _closedByServer.
 */
#include "support/peer_socket.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdint>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <thread>
#include <utility>

namespace devserver {

PeerSocket::PeerSocket(int port)
    : _socket(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A refused connect closes the socket and marks it unconnected instead of throwing, so tests
    // can check connected().
    if (_socket >= 0
        && connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(_socket);
        _socket = -1;
    }
}

PeerSocket::PeerSocket(PeerSocket&& other) noexcept
    : _socket(std::exchange(other._socket, -1))
    , _closedByServer(other._closedByServer)
{
}

PeerSocket& PeerSocket::operator=(PeerSocket&& other) noexcept
{
    if (this != &other) {
        if (_socket >= 0)
            close(_socket);
        _socket = std::exchange(other._socket, -1);
        _closedByServer = other._closedByServer;
    }
    return *this;
}

PeerSocket::~PeerSocket()
{
    if (_socket >= 0)
        close(_socket);
}

bool PeerSocket::send(const std::string& bytes)
{
    // MSG_NOSIGNAL keeps a write to a connection the server has closed from raising SIGPIPE; a
    // partial write also counts as failure.
    return _socket >= 0
           && ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL)
                  == static_cast<ssize_t>(bytes.size());
}

void PeerSocket::closeWriting()
{
    shutdown(_socket, SHUT_WR);
}

bool PeerSocket::waitUntilTaken(std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int failure = 0;
        socklen_t length = sizeof failure;
        int unacknowledged = 0;
        // SIOCOUTQ gives the bytes still in the send queue that the peer has not yet acknowledged;
        // a pending socket error or a failed query ends the wait as false.
        if (_socket < 0 || getsockopt(_socket, SOL_SOCKET, SO_ERROR, &failure, &length) != 0
            || failure != 0 || ioctl(_socket, SIOCOUTQ, &unacknowledged) != 0)
            return false;
        if (unacknowledged == 0)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // Checks again every millisecond until the queue drains or the deadline passes.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string PeerSocket::readUntilClosed(std::chrono::milliseconds wait)
{
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!_closedByServer && _socket >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd watched{_socket, POLLIN, 0};
        // A negative time left is clamped to 0 so poll returns at once; a timeout or a poll error
        // ends the loop without marking the connection closed.
        if (poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0)
            break;
        char buffer[4096];
        const ssize_t got = recv(_socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            _closedByServer = true;
        else
            received.append(buffer, static_cast<std::size_t>(got));
    }
    return received;
}

bool PeerSocket::closedWithin(std::chrono::milliseconds wait)
{
    readUntilClosed(wait);
    return _closedByServer;
}

} // namespace devserver
