#pragma once

#include <QImage>
#include <QObject>

class QWidget;
class ScreenshotFrame;

// The "Screenshot preview" heading above the captured image, scaled to fit a rounded white
// frame 160 high. A plain holder widget carries both, so the frame's shadow is not clipped;
// this object manages it.
class ScreenshotPreview : public QObject {
    Q_OBJECT

public:
    static constexpr int imageHeight = 160;

    // The holder widget starts as a child of `parent`, until a layout takes it.
    explicit ScreenshotPreview(QWidget* parent);

    QWidget* widget() const { return _widget; }
    // Loads the PNG at `path` (only when it differs from the one shown).
    void setImagePath(const QString& path);
    const QImage& image() const;

private:
    QWidget* _widget;
    ScreenshotFrame* _frame;
    QString _path;
};
