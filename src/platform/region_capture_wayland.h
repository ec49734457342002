#pragma once

#include "platform/portal_request_wayland.h"
#include "platform/region_capture.h"

#include <QDBusConnection>

// Region capture on Wayland, where no app may read the screen: the desktop portal's Screenshot
// service, in its interactive mode, lets the user pick the region with the desktop's own tool
// and hands back a PNG file, which is copied to the path asked for. A user who backs out of the
// desktop's tool gives `cancelled`; everything else that goes wrong gives `failed` with a
// message for the user.
class PortalRegionCapture final : public RegionCapture {
public:
    explicit PortalRegionCapture(QDBusConnection bus = QDBusConnection::sessionBus(),
                                 PortalTimeouts timeouts = {});

    QCoro::Task<CaptureResult> captureRegion(QString filePath) override;

private:
    QDBusConnection _bus;
    PortalTimeouts _timeouts;
};

// The capture a portal's screenshot answer amounts to: the file its "uri" names, read as a
// PNG and written to `filePath`.
CaptureResult keepPortalScreenshot(const QVariantMap& results, const QString& filePath);
