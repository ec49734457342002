#pragma once

#include <QStringView>

// Whether the desktop is a Wayland one, where apps cannot grab keys or read the screen and go
// through the desktop portal instead: Qt runs on Wayland, or the login session says Wayland
// while Qt talks to its X11 compatibility server.
bool isWaylandSession(QStringView qtPlatformName, QStringView sessionType);

// The same for this process: the application's platform and XDG_SESSION_TYPE.
bool runsOnWaylandDesktop();
