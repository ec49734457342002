#pragma once

#include "platform/region_capture.h"

#include <QImage>
#include <QList>
#include <QObject>

#include <memory>
#include <vector>

class CaptureOverlay;

// One selection overlay on every screen, shown at once. The first selection or cancel on any of
// them hides them all and ends the group.
class CaptureOverlayGroup final : public QObject {
    Q_OBJECT

public:
    explicit CaptureOverlayGroup(const QList<ScreenImage>& screens);
    ~CaptureOverlayGroup() override;

    // Ends the group as cancelled, unless it has already ended.
    void cancel();

signals:
    // The selected pixels; a null image when the user cancelled.
    void finished(const QImage& region);

private:
    void finish(const QImage& region);

    std::vector<std::unique_ptr<CaptureOverlay>> _overlays;
    bool _finished = false;
};
