#pragma once

#include "platform/region_capture.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class CaptureOverlayGroup;

// Takes the pixels of every screen.
using ScreenGrabber = std::function<QList<ScreenImage>()>;

// Every screen's current picture, in device pixels.
QList<ScreenImage> grabEveryScreen();

// Region capture with the program's own overlay: every screen is frozen first, then covered by
// a dimmed full-screen copy of itself on which the user drags the rectangle. One capture at a
// time; destroying the object ends a running capture as cancelled.
class OverlayRegionCapture final : public QObject, public RegionCapture {
    Q_OBJECT

public:
    explicit OverlayRegionCapture(ScreenGrabber grabScreens = grabEveryScreen,
                                  QObject* parent = nullptr);
    ~OverlayRegionCapture() override;

    QCoro::Task<CaptureResult> captureRegion(QString filePath) override;

private:
    ScreenGrabber _grabScreens;
    QPointer<CaptureOverlayGroup> _running;
};
