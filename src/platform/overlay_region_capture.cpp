/*
 * Freezes every screen and lets the user select a region on a CaptureOverlayGroup, waiting up to
 * ten minutes for its finished signal. A selected region is written as a PNG to a path that must
 * not exist yet. _running marks the capture in progress, which allows only one at a time, and the
 * destructor cancels it.
 */
#include "platform/overlay_region_capture.h"

#include "platform/capture_overlay_group.h"

#include <QCoro/QCoroSignal>

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <chrono>

namespace {

// A selection nobody finishes does not keep the screens covered for ever.
constexpr std::chrono::minutes longestSelection{10};

CaptureResult failure(QString error)
{
    return CaptureResult{CaptureResult::Outcome::failed, {}, {}, std::move(error)};
}

} // namespace

QList<ScreenImage> grabEveryScreen()
{
    QList<ScreenImage> screens;
    for (QScreen* screen : QGuiApplication::screens()) {
        // A screen whose grab comes back null is skipped instead of failing the whole capture.
        QImage image = screen->grabWindow(0).toImage();
        if (!image.isNull())
            screens.append(ScreenImage{screen, std::move(image)});
    }
    return screens;
}

OverlayRegionCapture::OverlayRegionCapture(ScreenGrabber grabScreens, QObject* parent)
    : QObject(parent)
    , _grabScreens(std::move(grabScreens))
{
}

OverlayRegionCapture::~OverlayRegionCapture()
{
    // The waiting capture resumes from the event loop before the group is deleted.
    if (_running) {
        _running->cancel();
        _running->deleteLater();
    }
}

QCoro::Task<CaptureResult> OverlayRegionCapture::captureRegion(QString filePath)
{
    if (_running)
        co_return failure(QStringLiteral("A screen capture is already running"));
    const QList<ScreenImage> screens = _grabScreens();
    if (screens.isEmpty())
        co_return failure(QStringLiteral("There is no screen to capture"));

    // The guard tells whether this object was destroyed while the coroutine was waiting.
    QPointer self = this;
    auto* group = new CaptureOverlayGroup(screens);
    _running = group;
    // region is empty when the wait times out; below, an empty region and a null rectangle both
    // end as an empty result.
    const auto region = co_await qCoro(group, &CaptureOverlayGroup::finished, longestSelection);
    group->deleteLater();
    // Once this object is gone, only the group is cleaned up, and _running is not touched.
    if (!self)
        co_return CaptureResult{};
    _running = nullptr;

    if (!region || region->isNull())
        co_return CaptureResult{};
    // Screenshots may show anything on the screen: only their owner may read them.
    QFile file(filePath);
    // NewOnly makes the open fail if the file already exists, so an existing file is never
    // overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || !region->save(&file, "PNG"))
        co_return failure(QStringLiteral("Could not write the screenshot to ") + filePath);
    co_return CaptureResult{CaptureResult::Outcome::captured, filePath, *region, {}};
}
