#pragma once

#include "app/dev_server.h"

#include <httplib.h>

#include <filesystem>
#include <string>
#include <thread>

// The development server for a benchmark: in this process on a free 127.0.0.1 port, over a
// temporary data folder that goes away with it, with one signed-up user rich in credits.
class BenchDevServer {
public:
    BenchDevServer();
    ~BenchDevServer();

    int port() const { return _port; }
    // The bearer header of the benchmark's user.
    const httplib::Headers& headers() const { return _headers; }
    httplib::Client client() const;

private:
    std::filesystem::path _dataDir;
    devserver::DevServer _server;
    int _port;
    std::thread _serving;
    httplib::Headers _headers;
};

// Milliseconds of a steady-clock duration, and the value at a fraction of sorted samples.
double benchMilliseconds(std::chrono::steady_clock::duration duration);
double benchPercentile(std::vector<double> values, double fraction);
