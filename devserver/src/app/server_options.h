#pragma once

#include "accounts/sign_in_limits.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8787;
    std::optional<int> tlsPort; // https beside http: the next port, or a free one with --port 0
    std::optional<std::filesystem::path> tlsCert; // with tlsKey; a self-signed pair in <data dir>/tls
    std::optional<std::filesystem::path> tlsKey;
    std::filesystem::path dataDir;
    std::filesystem::path configFile = QUELM_DEVSERVER_DEFAULT_CONFIG;
    std::string market = "CN";
    std::filesystem::path dictDir = QUELM_DEVSERVER_DEFAULT_DICT_DIR;
    std::filesystem::path wordNetDir = "/usr/share/wordnet";
    std::optional<std::filesystem::path> updatesDir; // <data dir>/updates when not given
    std::string apiPrefix = "/api";
    std::int64_t accessTokenSeconds = 1200;
    std::int64_t refreshTokenSeconds = 30 * 24 * 60 * 60;
    SignInLimits signInLimits;
    bool preloadDictionaries = true; // false: load on the first translation instead of at start
    bool logRequests = true;
    bool seedDemo = false;
    bool devFaults = false; // loopback only, like seedDemo: its outbox hands out reset codes
};

struct ParsedOptions {
    std::optional<ServerOptions> options; // absent when the run should stop (help or an error)
    std::string message;                  // the help text or the error
    int exitCode = 0;
};

ParsedOptions parseServerOptions(const std::vector<std::string>& arguments);

// The data folder an installed server reads its configuration and dictionary from:
// QUELM_DEVSERVER_INSTALLED_DATA beside `program`, when it holds a configuration. A server run
// from its build tree has none and keeps the defaults of the build.
std::optional<std::filesystem::path> installedDataDir(const std::filesystem::path& program);

} // namespace devserver
