/*
 * Runs the app binary for end-to-end tests inside a temporary home's environment. start() launches
 * one long-running process, which the destructor stops. runToEnd() runs a separate short process
 * and collects its exit code and error output. The window checks poll xdotool every 100 ms until a
 * deadline.
 */
#include "app_process.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

AppProcess::AppProcess(const TempHome& home)
    : _home(home)
{
    _process.setProgram(QStringLiteral(QUELM_APP_PATH));
    _process.setProcessEnvironment(home.environment());
    _process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
}

AppProcess::~AppProcess()
{
    // Asks the app to exit and kills it if it has not ended within 3 s, then waits once more so no
    // process is left behind.
    if (_process.state() != QProcess::NotRunning) {
        _process.terminate();
        if (!_process.waitForFinished(3000))
            _process.kill();
        _process.waitForFinished(3000);
    }
}

void AppProcess::start(const QStringList& arguments)
{
    _process.setArguments(arguments);
    _process.start();
}

std::pair<int, QString> AppProcess::runToEnd(const QStringList& arguments,
                                             std::chrono::milliseconds timeout)
{
    QProcess process;
    process.setProcessEnvironment(_home.environment());
    process.start(QStringLiteral(QUELM_APP_PATH), arguments);
    if (!process.waitForFinished(int(timeout.count()))) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("timed out")};
    }
    // A timeout or a crash both give -1; only a normal exit reports its own code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList AppProcess::visibleWindows(const QString& title)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                  QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
    search.waitForFinished(5000);
    // Each output line is a window id; empty output means no window.
    return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                    Qt::SkipEmptyParts);
}

bool AppProcess::waitUntil(std::chrono::milliseconds timeout, const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(timeout);
    // The condition is checked before the deadline, so it runs at least once even with a zero
    // timeout.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

bool AppProcess::waitForVisibleWindow(const QString& title, std::chrono::milliseconds timeout)
{
    return waitUntil(timeout, [&] { return !visibleWindows(title).isEmpty(); });
}

bool AppProcess::waitForNoVisibleWindow(const QString& title, std::chrono::milliseconds timeout)
{
    return waitUntil(timeout, [&] { return visibleWindows(title).isEmpty(); });
}

bool AppProcess::runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit
           && tool.exitCode() == 0;
}
