#pragma once

#include <chrono>
#include <cstddef>

namespace devserver {

// How long and how much one connection may hold the server.
struct ConnectionLimits {
    // Before each request on a connection (the first one included).
    std::chrono::milliseconds idleWait{5000};
    // For all of one request to arrive, its head and its body, however slowly it trickles in.
    std::chrono::milliseconds requestArrival{15000};
    // For the peer to take each part of an answer.
    std::chrono::milliseconds writeWait{15000};
    // Screenshots are the largest bodies the client sends.
    std::size_t largestBody = 16 * 1024 * 1024;
    // Room for a request's head beside its body; more is a peer feeding headers without end.
    std::size_t largestHead = 64 * 1024;
    // After an answer given before the request was all read (a refusal, a cut-off), how long and
    // how much of what the peer is still sending is read and dropped before the connection
    // closes, and how long a pause in it ends that early.
    std::chrono::milliseconds lingerWait{10000};
    std::chrono::milliseconds lingerPause{2000};
    std::size_t lingerBytes = 32 * 1024 * 1024;
    int requestsPerConnection = 100;
    // Connection threads kept while quiet, and the most there may be.
    std::size_t spareWorkers = 8;
    std::size_t mostWorkers = 768;
};

} // namespace devserver
