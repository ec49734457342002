/*
 * Records each outgoing message as JSON under a mutex and echoes it to standard output. Lookups
 * scan the whole list.
 */
#include "accounts/dev_outbox.h"

#include "core/clock.h"

#include <iostream>

namespace devserver {

void DevOutbox::deliver(const std::string& to, const std::string& subject, const std::string& body)
{
    Json message;
    message["to"] = to;
    message["subject"] = subject;
    message["body"] = body;
    message["sent_at"] = isoUtc(unixNow());
    // The message is built before locking. The lock then covers both the append and the console
    // line, so concurrent deliveries print whole lines.
    std::lock_guard lock(_mutex);
    _messages.push_back(message);
    std::cout << "[outbox] to " << to << ": " << subject << ": " << body << std::endl;
}

Json DevOutbox::messagesTo(const std::string& to) const
{
    std::lock_guard lock(_mutex);
    Json found = Json::array();
    for (const Json& message : _messages) {
        if (message["to"] == to)
            found.push_back(message);
    }
    return found;
}

} // namespace devserver
