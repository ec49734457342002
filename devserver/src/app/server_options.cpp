/*
 * Turns the command line into ServerOptions. Defaults come first, with the configuration file and
 * dictionary folder taken from an installed data folder beside the running program when one
 * exists. Each argument is then a flag, an option whose setter consumes the next argument, or an
 * error. Checks that involve several options run after the loop. Any invalid_argument becomes a
 * result with the message, the usage text and exit code 2, while --help returns the usage with
 * code 0.
 */
#include "app/server_options.h"

#include "core/utf8.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>

namespace devserver {

namespace {

const char* const usage = R"(Usage: quelm-devserver [options]
  --port N                 port to listen on (default 8787; 0 picks a free one)
  --tls-port N             port for https (default: the next one; with --port 0 a free one)
  --tls-cert FILE          PEM certificate for https, with --tls-key (default: a self-signed
  --tls-key FILE           one for localhost, created in <data dir>/tls)
  --host ADDRESS           address to bind (default 127.0.0.1)
  --data-dir DIR           where the database, signing key, images and updates live
                           (default ~/.local/share/quelm-devserver)
  --config FILE            system configuration, one object per market (default: the
                           installed one, or the source tree's in a build tree)
  --market CN|US           market whose configuration is served (default CN)
  --dict-dir DIR           folder holding cedict.tsv and frequency.tsv (default: the installed
                           one, or the one scripts/lib/prepare-data.sh fills in a build tree)
  --wordnet-dir DIR        WordNet database folder (default /usr/share/wordnet)
  --updates-dir DIR        release feed and installers (default <data dir>/updates)
  --api-prefix PATH        path every API call is served under (default /api)
  --access-token-ttl SEC   lifetime of access tokens (default 1200)
  --seed-demo              create the demo account if it is missing; loopback addresses only
  --dev-faults             enable the /__dev/ endpoints (faults, outbox, token expiry, orders);
                           loopback addresses only
  --help                   show this text
)";

// Accepts only text that stoll consumes completely and that lies within [minimum, maximum]; "80x",
// an empty string and out-of-range values all end in one message, e.g. --port 70000 gives "--port
// needs a whole number from 0 to 65535".
std::int64_t wholeNumber(const std::string& text, const std::string& option, std::int64_t minimum,
                         std::int64_t maximum)
{
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == text.size() && value >= minimum && value <= maximum)
            return value;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(option + " needs a whole number from " + std::to_string(minimum) + " to "
                                + std::to_string(maximum));
}

// Without HOME the path is built on "." and so lies under the current directory.
std::filesystem::path defaultDataDir()
{
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/quelm-devserver";
}

// The running program, or nothing when the system does not say.
std::filesystem::path runningProgram()
{
    // The error_code overload does not throw; any failure, such as a system without /proc, yields
    // an empty path, which installedDataDir treats as no installation.
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

} // namespace

std::optional<std::filesystem::path> installedDataDir(const std::filesystem::path& program)
{
    if (program.empty())
        return std::nullopt;
    // Resolved against the program's own folder and normalised, so ".." parts of the relative data
    // path collapse.
    const auto dir = (program.parent_path() / QUELM_DEVSERVER_INSTALLED_DATA).lexically_normal();
    std::error_code error;
    // The folder counts only when system_config.json in it is a regular file; an error while
    // checking counts as absent.
    if (!std::filesystem::is_regular_file(dir / "system_config.json", error))
        return std::nullopt;
    return dir;
}

ParsedOptions parseServerOptions(const std::vector<std::string>& arguments)
{
    ServerOptions options;
    options.dataDir = defaultDataDir();
    // Installed locations replace the build defaults before any argument is read, so --config and
    // --dict-dir still override them.
    if (const auto installed = installedDataDir(runningProgram())) {
        options.configFile = *installed / "system_config.json";
        options.dictDir = *installed / "dict";
    }
    using Setter = std::function<void(const std::string&)>;
    // Options that take a value, keyed by their exact spelling; each setter writes into options by
    // reference. --market gives US for any case of "us" and CN for anything else.
    const std::map<std::string, Setter> valued{
        {"--port", [&](const std::string& v) { options.port = static_cast<int>(wholeNumber(v, "--port", 0, 65535)); }},
        {"--tls-port",
         [&](const std::string& v) { options.tlsPort = static_cast<int>(wholeNumber(v, "--tls-port", 0, 65535)); }},
        {"--tls-cert", [&](const std::string& v) { options.tlsCert = v; }},
        {"--tls-key", [&](const std::string& v) { options.tlsKey = v; }},
        {"--host", [&](const std::string& v) { options.host = v; }},
        {"--data-dir", [&](const std::string& v) { options.dataDir = v; }},
        {"--config", [&](const std::string& v) { options.configFile = v; }},
        {"--market", [&](const std::string& v) { options.market = toLowerAscii(v) == "us" ? "US" : "CN"; }},
        {"--dict-dir", [&](const std::string& v) { options.dictDir = v; }},
        {"--wordnet-dir", [&](const std::string& v) { options.wordNetDir = v; }},
        {"--updates-dir", [&](const std::string& v) { options.updatesDir = v; }},
        {"--api-prefix", [&](const std::string& v) { options.apiPrefix = v; }},
        {"--access-token-ttl",
         [&](const std::string& v) { options.accessTokenSeconds = wholeNumber(v, "--access-token-ttl", 5, 86400); }},
    };
    try {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            // --help returns at once, so arguments after it go unchecked and options already read
            // are dropped.
            if (argument == "--help" || argument == "-h")
                return {std::nullopt, usage, 0};
            if (argument == "--seed-demo") {
                options.seedDemo = true;
            } else if (argument == "--dev-faults") {
                options.devFaults = true;
            } else if (const auto setter = valued.find(argument); setter != valued.end()) {
                // A valued option as the last argument has no value; otherwise ++i consumes the
                // value so the loop never reads it as an option, which lets a value itself start
                // with "--".
                if (i + 1 >= arguments.size())
                    throw std::invalid_argument(argument + " needs a value");
                setter->second(arguments[++i]);
            } else {
                throw std::invalid_argument("unknown option " + argument);
            }
        }
        // Cross-option checks run after the loop, so they hold whatever order the arguments came
        // in.
        if (options.tlsCert.has_value() != options.tlsKey.has_value())
            throw std::invalid_argument("--tls-cert and --tls-key go together");
        // Without --tls-port, https takes the next port, e.g. --port 9000 gives 9001; port 0, or
        // 65535 which has no next port, asks for a free one. After this line tlsPort always holds
        // a value.
        if (!options.tlsPort)
            options.tlsPort = options.port == 0 || options.port == 65535 ? 0 : options.port + 1;
        // "/api" passes, while "api", "/api/" and "/" are refused.
        if (options.apiPrefix.empty() || options.apiPrefix.front() != '/' || options.apiPrefix.back() == '/')
            throw std::invalid_argument("--api-prefix must start with / and not end with /");
    } catch (const std::invalid_argument& error) {
        // Only invalid_argument is caught here; exit code 2 marks a usage error.
        return {std::nullopt, std::string(error.what()) + "\n" + usage, 2};
    }
    return {options, {}, 0};
}

} // namespace devserver
