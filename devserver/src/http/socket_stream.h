#pragma once

#include "http/connection_limits.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <httplib.h>

namespace devserver {

// A plain socket as the HTTP layer reads it, with one deadline for each whole request instead of
// a time-out per read: a peer that sends a byte now and then cannot keep a request open longer
// than ConnectionLimits::requestArrival, nor send more than its largest head and body.
class SocketStream : public httplib::Stream {
public:
    SocketStream(socket_t socket, const ConnectionLimits& limits);

    // Waits up to ConnectionLimits::idleWait for the next request to begin and starts its clock;
    // false when none came.
    bool awaitRequest();
    // Whether the current request was cut off, too slow or too large: the connection is done.
    bool cutOff() const { return _cutOff; }
    // Bytes of the current request's body taken so far.
    std::size_t bodyBytesTaken() const;
    // Reads and drops what is left of a body of `length` bytes (an answer may come before the
    // body was read); false when it does not come.
    bool dropRestOfBody(std::size_t length);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    bool awaitReadable() const;
    ssize_t cut();
    void countRequestBytes(const char* bytes, std::size_t size);

    socket_t _socket;
    const ConnectionLimits& _limits;
    std::chrono::steady_clock::time_point _deadline;
    std::size_t _requestBytes = 0;
    // Bytes of the blank line that ends the head matched so far; 4 once the head is complete.
    int _headEndMatched = 0;
    std::size_t _headLength = 0;
    bool _cutOff = false;
    std::array<char, 4096> _buffer{};
    std::size_t _bufferStart = 0;
    std::size_t _bufferEnd = 0;
};

// Waits until the socket can be read (or written), for at most `wait`; false on time-out.
bool awaitSocket(socket_t socket, short events, std::chrono::milliseconds wait);

} // namespace devserver
