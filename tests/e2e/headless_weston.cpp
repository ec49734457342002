/*
 * Runs Weston headless as a child process in the temporary home, with its stdout and stderr in one
 * log file there. start() waits until its socket file appears, and waylandEnvironment() passes the
 * socket name to app processes.
 */
#include "headless_weston.h"

#include "app_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace std::chrono_literals;

HeadlessWeston::HeadlessWeston(const TempHome& home)
    : _home(home)
    , _socket(QStringLiteral("quelm-wayland-%1").arg(QCoreApplication::applicationPid()))
{
    _process.setProcessEnvironment(home.environment());
    _process.setStandardOutputFile(home.filePath(QStringLiteral("weston.log")));
    _process.setStandardErrorFile(home.filePath(QStringLiteral("weston.log")), QIODevice::Append);
}

HeadlessWeston::~HeadlessWeston()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.terminate();
    if (!_process.waitForFinished(3000))
        _process.kill();
    _process.waitForFinished(3000);
}

bool HeadlessWeston::start()
{
    _process.start(QStringLiteral("weston"),
                   {QStringLiteral("--backend=headless-backend.so"),
                    QStringLiteral("--socket=") + _socket, QStringLiteral("--idle-time=0"),
                    QStringLiteral("--no-config")});
    if (!_process.waitForStarted(5000))
        return false;
    // The socket is expected in the home's "runtime" folder. Its appearance, while the process is
    // still running, marks the compositor as ready; the wait gives up after 10 s.
    const QString socketPath =
        QDir(_home.filePath(QStringLiteral("runtime"))).filePath(_socket);
    return AppProcess::waitUntil(10s, [&] {
        return _process.state() == QProcess::Running && QFileInfo(socketPath).exists();
    });
}

QProcessEnvironment HeadlessWeston::waylandEnvironment(QProcessEnvironment environment) const
{
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), _socket);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}
