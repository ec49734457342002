#pragma once

#include <QUrlQuery>

#include <chrono>
#include <optional>

// Time limits of one call. Connecting and receiving are limits on silence: the receive limit
// restarts with every piece of the answer that arrives.
struct ApiTimeouts {
    std::chrono::milliseconds connect{std::chrono::seconds(30)};
    // No limit by default. A stalled upload is still ended after `receive` without progress,
    // so no call can wait forever.
    std::optional<std::chrono::milliseconds> send;
    std::chrono::milliseconds receive{std::chrono::seconds(60)};
};

// What one call may change for itself.
struct ApiCallOptions {
    std::optional<std::chrono::milliseconds> connectTimeout;
    std::optional<std::chrono::milliseconds> sendTimeout;
    std::optional<std::chrono::milliseconds> receiveTimeout;
    QUrlQuery query;

    ApiTimeouts appliedTo(ApiTimeouts timeouts) const
    {
        if (connectTimeout)
            timeouts.connect = *connectTimeout;
        if (sendTimeout)
            timeouts.send = *sendTimeout;
        if (receiveTimeout)
            timeouts.receive = *receiveTimeout;
        return timeouts;
    }
};
