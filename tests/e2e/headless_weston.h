#pragma once

#include "temp_home.h"

#include <QProcess>
#include <QProcessEnvironment>

// A Wayland desktop without a screen: Weston's headless backend, listening in the temporary
// home's runtime folder. It has no seat, so no client ever holds the keyboard or the clipboard.
class HeadlessWeston {
public:
    explicit HeadlessWeston(const TempHome& home);
    ~HeadlessWeston();

    // Starts the compositor; false when it did not come up within ten seconds.
    bool start();
    // `environment` (the home's) with a Qt program pointed at this compositor as its desktop:
    // Qt's Wayland platform, a Wayland login session and no X display to fall back on.
    QProcessEnvironment waylandEnvironment(QProcessEnvironment environment) const;

private:
    const TempHome& _home;
    QString _socket;
    QProcess _process;
};
