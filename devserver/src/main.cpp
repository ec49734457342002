/*
 * Parses the command-line options and runs the development server until SIGTERM or SIGINT arrives.
 * Both signals are blocked before any thread starts and are taken by one waiter thread through
 * sigwait, which then calls stop(). When listen() returns, the main thread sends SIGTERM to that
 * waiter so it wakes up and can be joined. The exit status is 0 only when listen() reports
 * success.
 */
#include "app/dev_server.h"
#include "app/server_options.h"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <thread>

using namespace devserver;

int main(int argc, char** argv)
{
    // The program name in argv[0] is not passed to the parser.
    const auto parsed = parseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.exitCode;
    }

    // SIGTERM and SIGINT are taken by one waiting thread, so the server's own threads never see
    // them and shutdown goes through stop().
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Done before the server or waiter exists: new threads inherit this mask, so the signals stay
    // pending until sigwait takes them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        DevServer server(*parsed.options);
        const int port = server.bind();
        std::cout << "[devserver] listening on http://" << parsed.options->host << ':' << port
                  << parsed.options->apiPrefix << " (data in " << parsed.options->dataDir.string() << ")"
                  << std::endl;
        // A negative TLS port means no HTTPS listener.
        if (server.tlsPort() >= 0)
            std::cout << "[devserver] listening on https://" << parsed.options->host << ':' << server.tlsPort()
                      << parsed.options->apiPrefix << std::endl;
        // Captures the server by reference, which holds because the thread is joined before the
        // server leaves scope.
        std::thread signalWaiter([&server, stopSignals] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            std::cout << "[devserver] stopping" << std::endl;
            server.stop();
        });
        const bool served = server.listen();
        // Wake the waiter if the server ended for another reason.
        pthread_kill(signalWaiter.native_handle(), SIGTERM);
        signalWaiter.join();
        return served ? 0 : 1;
    } catch (const std::exception& error) {
        // Failures in construction, bind or listen end the run with status 1.
        std::cerr << "quelm-devserver: " << error.what() << std::endl;
        return 1;
    }
}
