#pragma once

#include "core/json.h"

#include <mutex>
#include <string>
#include <vector>

namespace devserver {

// Stands in for outgoing mail: each message is printed on the console and kept in memory, where
// the development endpoints (only with --dev-faults) let a test read it.
class DevOutbox {
public:
    void deliver(const std::string& to, const std::string& subject, const std::string& body);

    // The messages sent to an address, oldest first.
    Json messagesTo(const std::string& to) const;

private:
    mutable std::mutex _mutex;
    std::vector<Json> _messages;
};

} // namespace devserver
