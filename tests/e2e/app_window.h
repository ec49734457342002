#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// One top-level window of the real app, driven from outside as a user would: clicks and wheel
// turns at positions relative to the window, and buttons found in its picture by their fill.
class AppWindow {
public:
    // The visible window titled exactly `title`, once there is one.
    static std::optional<AppWindow> waitFor(const QString& title, std::chrono::milliseconds timeout);

    QImage grab() const;
    bool click(QPoint position) const;
    // Turns the wheel `steps` notches towards the end of what is under `position`.
    bool scrollDown(QPoint position, int steps) const;
    // The solid areas at least `minWidth` pixels wide whose pixels pass `isFill`, top to bottom.
    QList<QRect> filledAreas(const std::function<bool(QRgb)>& isFill, int minWidth) const;

private:
    explicit AppWindow(QString id)
        : _id(std::move(id))
    {
    }

    QString _id;
};
