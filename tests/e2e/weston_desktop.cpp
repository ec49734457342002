/*
 * Runs a Weston compositor as a child process for one test and points other programs at it. The
 * constructor fixes a socket name from the test's process id and sends both output streams to one
 * log file in the home. start() picks the backend from the seat choice and waits for the socket to
 * appear, and the destructor stops the compositor.
 */
#include "weston_desktop.h"

#include "app_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace std::chrono_literals;

WestonDesktop::WestonDesktop(const TempHome& home, Seat seat)
    : _home(home)
    , _seat(seat)
    , _socket(QStringLiteral("quelm-wayland-%1").arg(QCoreApplication::applicationPid()))
{
    _process.setProcessEnvironment(home.environment());
    _process.setStandardOutputFile(home.filePath(QStringLiteral("weston.log")));
    // Append lets stderr share the log that stdout's file truncates.
    _process.setStandardErrorFile(home.filePath(QStringLiteral("weston.log")), QIODevice::Append);
}

WestonDesktop::~WestonDesktop()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.terminate();
    // Asks the compositor to stop first and kills it only if it has not exited within three
    // seconds.
    if (!_process.waitForFinished(3000))
        _process.kill();
    _process.waitForFinished(3000);
}

bool WestonDesktop::start()
{
    _process.start(QStringLiteral("weston"),
                   {_seat == Seat::none ? QStringLiteral("--backend=headless-backend.so")
                                        : QStringLiteral("--backend=x11-backend.so"),
                    QStringLiteral("--socket=") + _socket, QStringLiteral("--idle-time=0"),
                    QStringLiteral("--no-config")});
    if (!_process.waitForStarted(5000))
        return false;
    const QString socketPath =
        QDir(_home.filePath(QStringLiteral("runtime"))).filePath(_socket);
    // A started process is not yet ready: the compositor is usable once its socket exists in the
    // home's runtime folder.
    return AppProcess::waitUntil(10s, [&] {
        return _process.state() == QProcess::Running && QFileInfo(socketPath).exists();
    });
}

QProcessEnvironment WestonDesktop::waylandEnvironment(QProcessEnvironment environment) const
{
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), _socket);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}
