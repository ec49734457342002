/*
 * Wraps a connected socket as an httplib stream that reads through a 4096-byte buffer and gives
 * each request one deadline rather than a time-out per read. awaitRequest begins each request: it
 * waits for the first bytes only when nothing is buffered, then resets the deadline and the byte
 * counters. read refills the buffer with recv, counts every byte it hands out, and watches for the
 * blank line that ends the head. It cuts the connection off once the deadline passes or the
 * request outgrows its limit. dropRestOfBody discards through read, so the same limits apply.
 */
#include "http/socket_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

namespace devserver {

namespace {

using Clock = std::chrono::steady_clock;

// On a getnameinfo failure, ip and port are left as they were.
void describeAddress(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port)
{
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV)
        == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

} // namespace

bool awaitSocket(socket_t socket, short events, std::chrono::milliseconds wait)
{
    // One deadline for the whole wait, so a poll interrupted by a signal resumes with only the
    // time left.
    const auto deadline = Clock::now() + wait;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd watched{socket, events, 0};
        const int ready =
            poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        // Only EINTR retries; a time-out (0) or any other error gives false.
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

SocketStream::SocketStream(socket_t socket, const ConnectionLimits& limits)
    : _socket(socket)
    , _limits(limits)
    , _deadline(Clock::now() + limits.requestArrival)
{
}

bool SocketStream::awaitRequest()
{
    if (_bufferStart == _bufferEnd && !awaitSocket(_socket, POLLIN, _limits.idleWait))
        return false;
    // Reset after the idle wait, so time spent idle between requests does not count against the
    // next one.
    _deadline = Clock::now() + _limits.requestArrival;
    _requestBytes = 0;
    _headEndMatched = 0;
    _headLength = 0;
    _cutOff = false;
    return true;
}

void SocketStream::countRequestBytes(const char* bytes, std::size_t size)
{
    // _headEndMatched carries a partial match between calls, so a terminator split across two recv
    // buffers is still found.
    static constexpr char headEnd[] = "\r\n\r\n";
    for (std::size_t i = 0; i < size && _headEndMatched < 4; ++i) {
        if (bytes[i] == headEnd[_headEndMatched])
            ++_headEndMatched;
        else
            _headEndMatched = bytes[i] == '\r' ? 1 : 0;
        if (_headEndMatched == 4)
            _headLength = _requestBytes + i + 1;
    }
    _requestBytes += size;
}

std::size_t SocketStream::bodyBytesTaken() const
{
    return _headEndMatched == 4 ? _requestBytes - _headLength : 0;
}

bool SocketStream::dropRestOfBody(std::size_t length)
{
    std::array<char, 4096> scrap;
    while (bodyBytesTaken() < length) {
        // Asks only for what the body still lacks, so bytes of a following request stay buffered
        // for the next awaitRequest.
        if (read(scrap.data(), std::min(scrap.size(), length - bodyBytesTaken())) <= 0)
            return false;
    }
    return true;
}

ssize_t SocketStream::cut()
{
    _cutOff = true;
    return -1;
}

bool SocketStream::awaitReadable() const
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - Clock::now());
    return left.count() > 0 && awaitSocket(_socket, POLLIN, left);
}

bool SocketStream::is_readable() const
{
    return _bufferStart < _bufferEnd || awaitReadable();
}

bool SocketStream::is_writable() const
{
    return awaitSocket(_socket, POLLOUT, _limits.writeWait);
}

ssize_t SocketStream::read(char* ptr, size_t size)
{
    if (_bufferStart == _bufferEnd) {
        // A passed deadline ends the request as cut off instead of returning a time-out to retry.
        if (!awaitReadable())
            return cut();
        ssize_t got;
        do
            got = recv(_socket, _buffer.data(), _buffer.size(), 0);
        while (got < 0 && errno == EINTR);
        // 0 (peer closed) and recv errors pass through without setting _cutOff.
        if (got <= 0)
            return got;
        _bufferStart = 0;
        _bufferEnd = static_cast<std::size_t>(got);
    }
    const std::size_t taken = std::min(size, _bufferEnd - _bufferStart);
    countRequestBytes(_buffer.data() + _bufferStart, taken);
    const std::size_t allowed =
        _headEndMatched < 4 ? _limits.largestHead : _limits.largestHead + _limits.largestBody;
    // Checked after counting but before copying, so the chunk that crosses the limit is never
    // handed out.
    if (_requestBytes > allowed)
        return cut();
    std::memcpy(ptr, _buffer.data() + _bufferStart, taken);
    _bufferStart += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t SocketStream::write(const char* ptr, size_t size)
{
    if (!is_writable())
        return -1;
    ssize_t sent;
    do
        sent = send(_socket, ptr, size, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent;
}

void SocketStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describeAddress(address, length, ip, port);
}

void SocketStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describeAddress(address, length, ip, port);
}

} // namespace devserver
