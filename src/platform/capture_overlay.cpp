/*
 * Lets the user drag a rectangle over a frozen picture of the screen. Painting stretches the
 * picture over the window, dims all of it, then redraws the selected part undimmed with a border.
 * A left press sets the anchor, moves update the opposite corner, and release converts the
 * rectangle to picture pixels and emits either the cropped picture or cancelled. A right click or
 * Escape clears the anchor and cancels. Whether _anchor is set tells whether a drag is in
 * progress.
 */
#include "platform/capture_overlay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor dimming(0, 0, 0, 110);
const QColor selectionBorder(0x1E, 0x88, 0xE5);

} // namespace

CaptureOverlay::CaptureOverlay(QImage frozenScreen, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , _frozenScreen(std::move(frozenScreen))
{
    setCursor(Qt::CrossCursor);
    // paintEvent covers every pixel with the picture, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void CaptureOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QRectF(rect()), _frozenScreen, QRectF(_frozenScreen.rect()));
    painter.fillRect(rect(), dimming);
    const QRectF selected = selection();
    if (selected.isEmpty())
        return;
    // The source rectangle is in picture pixels, so the selected area is redrawn at full
    // brightness over the dimming.
    painter.drawImage(selected, _frozenScreen, QRectF(selectionInImagePixels()));
    painter.setPen(QPen(selectionBorder, 1));
    painter.drawRect(selected);
}

void CaptureOverlay::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        _anchor.reset();
        emit cancelled();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Both corners start at the press point, so a click without a move gives an empty rectangle
    // and ends as cancelled.
    _anchor = clampedToWindow(event->position());
    _cursor = *_anchor;
    update();
}

void CaptureOverlay::mouseMoveEvent(QMouseEvent* event)
{
    if (!_anchor)
        return;
    _cursor = clampedToWindow(event->position());
    update();
}

void CaptureOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !_anchor)
        return;
    _cursor = clampedToWindow(event->position());
    const QRect pixels = selectionInImagePixels();
    _anchor.reset();
    update();
    // The rectangle is empty when it has no width or height, or when it lies wholly outside the
    // picture after the intersection.
    if (pixels.isEmpty())
        emit cancelled();
    else
        emit regionSelected(_frozenScreen.copy(pixels));
}

void CaptureOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        _anchor.reset();
        emit cancelled();
        return;
    }
    QWidget::keyPressEvent(event);
}

QPointF CaptureOverlay::clampedToWindow(QPointF point) const
{
    // A drag may leave the window; the rectangle stops at its edge.
    return QPointF(std::clamp(point.x(), 0.0, qreal(width())),
                   std::clamp(point.y(), 0.0, qreal(height())));
}

QRectF CaptureOverlay::selection() const
{
    if (!_anchor)
        return {};
    return QRectF(*_anchor, _cursor).normalized();
}

QRect CaptureOverlay::selectionInImagePixels() const
{
    const QRectF selected = selection();
    if (selected.isEmpty() || width() <= 0 || height() <= 0)
        return {};
    // Scale by the picture's own size, so any device-pixel ratio (also a fractional one) cuts
    // whole device pixels that match what the user saw.
    const qreal scaleX = qreal(_frozenScreen.width()) / width();
    const qreal scaleY = qreal(_frozenScreen.height()) / height();
    // Example: window 1000×500, picture 1500×750, so both scales are 1.5. A selection from (10.3,
    // 20) to (110.3, 60) gives left lround(15.45)=15, top 30, right lround(165.45)=165 and bottom
    // 90, which makes QRect(15, 30, 150, 60).
    const int left = int(std::lround(selected.left() * scaleX));
    const int top = int(std::lround(selected.top() * scaleY));
    const int right = int(std::lround(selected.right() * scaleX));
    const int bottom = int(std::lround(selected.bottom() * scaleY));
    // Rounding at the far edge can reach one pixel past the picture; the intersection keeps the
    // result inside it.
    return QRect(left, top, right - left, bottom - top).intersected(_frozenScreen.rect());
}
