#include "platform/desktop_session_linux.h"

#include <QGuiApplication>

bool isWaylandSession(QStringView qtPlatformName, QStringView sessionType)
{
    // "wayland", and "wayland-egl" and the like when a plugin is forced.
    if (qtPlatformName.startsWith(u"wayland"))
        return true;
    return sessionType.compare(u"wayland", Qt::CaseInsensitive) == 0;
}

bool runsOnWaylandDesktop()
{
    return isWaylandSession(QGuiApplication::platformName(),
                            qEnvironmentVariable("XDG_SESSION_TYPE"));
}
