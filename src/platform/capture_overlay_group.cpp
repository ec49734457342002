/*
 * Opens one CaptureOverlay per screen picture, placed on its screen when one is given. Every
 * overlay's selection or cancel is routed into finish, which ends the group only once. The group
 * owns the overlays, so they are destroyed with it.
 */
#include "platform/capture_overlay_group.h"

#include "platform/capture_overlay.h"

#include <QCursor>
#include <QScreen>

CaptureOverlayGroup::CaptureOverlayGroup(const QList<ScreenImage>& screens)
{
    for (const ScreenImage& screen : screens) {
        auto overlay = std::make_unique<CaptureOverlay>(screen.image);
        connect(overlay.get(), &CaptureOverlay::regionSelected, this,
                &CaptureOverlayGroup::finish);
        connect(overlay.get(), &CaptureOverlay::cancelled, this, &CaptureOverlayGroup::cancel);
        if (screen.screen) {
            overlay->setScreen(screen.screen);
            overlay->setGeometry(screen.screen->geometry());
        }
        overlay->showFullScreen();
        _overlays.push_back(std::move(overlay));
    }
    // Escape reaches the overlay under the pointer, where the user is about to drag.
    for (const auto& overlay : _overlays) {
        // When the pointer is over no overlay, the last one gets focus, so Escape always reaches
        // some overlay.
        if (overlay->geometry().contains(QCursor::pos()) || overlay == _overlays.back()) {
            overlay->activateWindow();
            overlay->setFocus();
            break;
        }
    }
}

CaptureOverlayGroup::~CaptureOverlayGroup() = default;

void CaptureOverlayGroup::cancel()
{
    finish(QImage());
}

void CaptureOverlayGroup::finish(const QImage& region)
{
    // Signals that arrive after the group has ended are ignored, so finished is emitted once.
    if (_finished)
        return;
    _finished = true;
    for (const auto& overlay : _overlays)
        overlay->hide();
    emit finished(region);
}
