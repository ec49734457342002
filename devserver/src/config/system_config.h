#pragma once

#include "core/json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace devserver {

// The configuration served to clients for one market ("CN" or "US"), read from a file holding
// one object per market. The server reads its prices and gifts from the same object, so what
// the client shows is what the server charges.
class SystemConfig {
public:
    // Throws std::runtime_error naming the problem when the file or the market's object is unusable.
    static SystemConfig load(const std::filesystem::path& file, const std::string& market);

    const std::string& market() const { return _market; }
    // The text a user of this market reads: English in the US market, Chinese otherwise.
    std::string marketText(const char* english, const char* chinese) const
    {
        return _market == "US" ? english : chinese;
    }
    const Json& clientView() const { return _config; }

    // A credit rule, or the value clients assume when the file leaves it out.
    std::int64_t creditRule(const std::string& key) const;

    // The plan object for a plan key, if the market sells it.
    std::optional<Json> plan(const std::string& sku) const;

    std::string supportEmail() const;

private:
    SystemConfig(std::string market, Json config);

    std::string _market;
    Json _config;
};

} // namespace devserver
