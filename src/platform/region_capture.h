#pragma once

#include <QCoro/QCoroTask>

#include <QImage>
#include <QString>

#include <memory>

class QScreen;

// What an interactive region capture ended with.
struct CaptureResult {
    enum class Outcome { captured, cancelled, failed };

    Outcome outcome = Outcome::cancelled;
    // The PNG written, when captured.
    QString filePath;
    // The captured pixels (device pixels), when captured.
    QImage image;
    // Why, when failed.
    QString error;
};

// Lets the user pick a rectangle of the screen and keeps it as a PNG file.
class RegionCapture {
public:
    virtual ~RegionCapture() = default;

    // Waits for the user to drag a rectangle and writes it as PNG to `filePath`, whose folder
    // must exist. Escape, a right click or an empty rectangle give `cancelled`.
    virtual QCoro::Task<CaptureResult> captureRegion(QString filePath) = 0;
};

// The region capture of the desktop the program runs on.
std::unique_ptr<RegionCapture> createRegionCapture();

// The pixels of one screen, taken before the selection overlay covers it.
struct ScreenImage {
    QScreen* screen = nullptr;
    QImage image;
};
