#pragma once

#include <chrono>
#include <string>

namespace devserver {

// A raw TCP connection to a loopback port, for peers that misbehave on purpose: silent, slow or
// half-closed ones.
class PeerSocket {
public:
    explicit PeerSocket(int port);
    ~PeerSocket();
    PeerSocket(PeerSocket&& other) noexcept;
    PeerSocket& operator=(PeerSocket&& other) noexcept;

    bool connected() const { return _socket >= 0; }
    // False once the server has closed the connection.
    bool send(const std::string& bytes);
    void closeWriting();
    // Waits until the server has acknowledged everything sent so far, as a client on a slow
    // link sends; false when the connection failed or `wait` passed first.
    bool waitUntilTaken(std::chrono::milliseconds wait);
    // Everything the server sends until it closes the connection or `wait` has passed.
    std::string readUntilClosed(std::chrono::milliseconds wait);
    // Whether the server closed the connection within `wait`.
    bool closedWithin(std::chrono::milliseconds wait);

private:
    int _socket = -1;
    bool _closedByServer = false;
};

} // namespace devserver
