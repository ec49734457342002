#pragma once

#include "platform/region_capture.h"

#include <QCoro/QCoroTimer>

#include <QStringList>

#include <chrono>

// Region capture that answers with a prepared result: a captured image is written as PNG to
// the path asked for, as the real capture does.
class FakeRegionCapture final : public RegionCapture {
public:
    QCoro::Task<CaptureResult> captureRegion(QString filePath) override
    {
        requestedPaths.append(filePath);
        // The user takes a while to pick a region.
        co_await QCoro::sleepFor(selectionTime);
        CaptureResult result = nextResult;
        if (result.outcome == CaptureResult::Outcome::captured && writesFile) {
            result.filePath = filePath;
            if (!result.image.save(filePath, "PNG"))
                result = CaptureResult{CaptureResult::Outcome::failed, {}, {},
                                       QStringLiteral("Could not write the screenshot to ")
                                           + filePath};
        }
        co_return result;
    }

    // What the next capture gives; cancelled unless a test says otherwise.
    CaptureResult nextResult;
    std::chrono::milliseconds selectionTime{0};
    // False plays a capture that reports success but leaves no file behind.
    bool writesFile = true;
    QStringList requestedPaths;
};
