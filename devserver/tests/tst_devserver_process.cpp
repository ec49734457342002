// The server binary as scripts/run starts it: it prints where it listens, refuses a bad
// command line, and a SIGTERM ends it cleanly with exit code 0, without waiting for connections
// that send nothing or only part of a request.
#include "core/json.h"
#include "core/secure_random.h"
#include "support/peer_socket.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>
#include <regex>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace devserver;

namespace {

struct Child {
    pid_t pid = 0;
    int output = -1;
};

Child spawnServer(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), QUELM_DEVSERVER_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    Child child;
    EXPECT_EQ(posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    child.output = pipeEnds[0];
    return child;
}

// Reads the child's output until the pattern shows up (or the output ends).
std::smatch awaitOutput(const Child& child, const std::regex& pattern, std::string& seen)
{
    std::smatch match;
    char buffer[512];
    while (!std::regex_search(seen, match, pattern)) {
        const ssize_t got = read(child.output, buffer, sizeof buffer);
        if (got <= 0)
            break;
        seen.append(buffer, static_cast<std::size_t>(got));
    }
    return match;
}

std::string allOutput(const Child& child)
{
    std::string seen;
    char buffer[512];
    for (ssize_t got; (got = read(child.output, buffer, sizeof buffer)) > 0;)
        seen.append(buffer, static_cast<std::size_t>(got));
    return seen;
}

int exitStatus(const Child& child)
{
    int status = 0;
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child.pid, &status, WNOHANG) == child.pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(child.pid, SIGKILL);
    waitpid(child.pid, &status, 0);
    return -1;
}

} // namespace

TEST(Process, servesUntilSigtermAndThenExitsCleanly)
{
    const auto dataDir = std::filesystem::temp_directory_path() / ("quelm-devserver-process-" + randomHex(6));
    Child child = spawnServer({"--port", "0", "--data-dir", dataDir.string(), "--seed-demo"});
    std::string seen;
    const auto listening = awaitOutput(child, std::regex(R"(listening on http://127\.0\.0\.1:(\d+)/api)"), seen);
    ASSERT_FALSE(listening.empty()) << seen;

    const int port = std::stoi(listening[1]);
    {
        httplib::Client client("127.0.0.1", port);
        const Json login{{"email", "demo@quelm.example"}, {"password", "quelm-demo"}};
        client.set_read_timeout(120, 0);
        const auto signedIn = client.Post("/api/auth/email/login", login.dump(), "application/json");
        ASSERT_TRUE(signedIn);
        ASSERT_EQ(signedIn->status, 200) << signedIn->body;
        // A translation waits for the dictionaries, so the stop below meets a fully loaded server.
        const std::string token = Json::parse(signedIn->body)["data"]["token"];
        const auto translated = client.Post("/api/translate/text", {{"Authorization", "Bearer " + token}},
                                            R"({"text": "apple"})", "application/json");
        ASSERT_TRUE(translated);
        EXPECT_EQ(translated->status, 200) << translated->body;
    }

    PeerSocket silent(port);
    PeerSocket arriving(port);
    arriving.send("GET /api/system/config HTTP/1.1\r\n");
    const auto stopped = std::chrono::steady_clock::now();
    kill(child.pid, SIGTERM);
    EXPECT_EQ(exitStatus(child), 0) << seen;
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(2));
    close(child.output);
    std::filesystem::remove_all(dataDir);
}

// The demo account's password is public and the development endpoints hand out reset codes: both
// stay on this machine.
TEST(Process, refusesABadCommandLineAndDevelopmentAidsOnAPublicAddress)
{
    const std::string dataDir = (std::filesystem::temp_directory_path() / "quelm-devserver-refused").string();
    struct Refusal {
        std::vector<std::string> arguments;
        const char* named; // what the message blames
    };
    const Refusal refusals[]{
        {{"--port", "eighty"}, "--port"},
        {{"--no-such-option"}, "--no-such-option"},
        {{"--host", "0.0.0.0", "--seed-demo", "--port", "0", "--data-dir", dataDir}, "--seed-demo"},
        {{"--host", "0.0.0.0", "--dev-faults", "--port", "0", "--data-dir", dataDir}, "--dev-faults"},
    };
    for (const Refusal& refusal : refusals) {
        Child child = spawnServer(refusal.arguments);
        // A server that does not refuse is ended by exitStatus(), so the output ends either way.
        const int status = exitStatus(child);
        const std::string seen = allOutput(child);
        EXPECT_NE(status, 0) << refusal.named;
        EXPECT_NE(seen.find(refusal.named), std::string::npos) << "says why: " << seen;
        close(child.output);
    }
    std::filesystem::remove_all(dataDir);
}
