#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <optional>

// A full-screen window showing a frozen, dimmed picture of its screen, on which the user drags
// the rectangle to capture. The frozen picture may have more pixels than the window has logical
// points (device-pixel ratio): the rectangle is cut from it in its own pixels.
class CaptureOverlay final : public QWidget {
    Q_OBJECT

public:
    explicit CaptureOverlay(QImage frozenScreen, QWidget* parent = nullptr);

signals:
    // The pixels inside the rectangle the user dragged.
    void regionSelected(const QImage& region);
    // Escape, a right click, or a rectangle without area.
    void cancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointF clampedToWindow(QPointF point) const;
    QRectF selection() const;
    QRect selectionInImagePixels() const;

    QImage _frozenScreen;
    std::optional<QPointF> _anchor;
    QPointF _cursor;
};
