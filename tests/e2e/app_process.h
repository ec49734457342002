#pragma once

#include "temp_home.h"

#include <QProcess>
#include <QStringList>

#include <chrono>
#include <functional>

// The real quelm binary started in its own temporary home, on the X display the test runs on,
// with the window queries the end-to-end tests need (through xdotool).
class AppProcess {
public:
    explicit AppProcess(const TempHome& home);
    ~AppProcess();

    void start(const QStringList& arguments = {});
    QProcess& process() { return _process; }

    // Runs the binary to its end with the same home; gives {exit code, stderr}.
    std::pair<int, QString> runToEnd(const QStringList& arguments,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(20));

    // Visible top-level windows whose title is exactly `title`.
    static QStringList visibleWindows(const QString& title);
    static bool waitForVisibleWindow(const QString& title, std::chrono::milliseconds timeout);
    static bool waitForNoVisibleWindow(const QString& title, std::chrono::milliseconds timeout);
    static bool runTool(const QString& program, const QStringList& arguments);
    // Checks `condition` every 100 ms until it holds (true) or `timeout` passes (false).
    static bool waitUntil(std::chrono::milliseconds timeout, const std::function<bool()>& condition);

private:
    const TempHome& _home;
    QProcess _process;
};
