#pragma once

#include "temp_home.h"

#include <QProcess>
#include <QProcessEnvironment>

// A Wayland desktop for one test, listening in the temporary home's runtime folder. Without a
// seat (Weston's headless backend) no client ever holds the keyboard or the clipboard; with one,
// Weston runs as a window of the test desktop's X display and takes its keyboard and mouse.
class WestonDesktop {
public:
    enum class Seat { none, fromTheXDisplay };
    explicit WestonDesktop(const TempHome& home, Seat seat = Seat::none);
    ~WestonDesktop();

    // Starts the compositor; false when it did not come up within ten seconds.
    bool start();
    // `environment` (the home's) with a Qt program pointed at this compositor as its desktop:
    // Qt's Wayland platform, a Wayland login session and no X display to fall back on.
    QProcessEnvironment waylandEnvironment(QProcessEnvironment environment) const;

private:
    const TempHome& _home;
    Seat _seat;
    QString _socket;
    QProcess _process;
};
