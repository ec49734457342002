#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>

#include <functional>

class QPainter;
class QPainterPath;
class QVariantAnimation;
class QWidget;

// The touch ripple of a tappable surface: a circle that grows from a left-button press until
// it covers the surface, then fades once released. It watches the surface's mouse events
// itself. Both phases are animations whose time a test can set directly; they are made on the
// first press, as most surfaces are never pressed.
class QuelmRipple : public QObject {
    Q_OBJECT

public:
    static constexpr int growMs = 280;
    static constexpr int fadeMs = 320;

    // Starts on presses where `startsAt` agrees (by default anywhere on an enabled surface)
    // and repaints `surface` whenever it changes.
    explicit QuelmRipple(QWidget* surface, std::function<bool(const QPointF&)> startsAt = {});

    // Paints the ripple inside `shape` in `color` (its alpha is the ripple's full strength).
    void paint(QPainter& painter, const QPainterPath& shape, const QColor& color) const;

    bool isActive() const { return _active; }
    QVariantAnimation& growAnimation();
    QVariantAnimation& fadeAnimation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(const QPointF& at);
    void release();
    void makeAnimations();

    QWidget* _surface;
    std::function<bool(const QPointF&)> _startsAt;
    // Children of the ripple, null until made.
    QVariantAnimation* _grow = nullptr;
    QVariantAnimation* _fade = nullptr;
    QPointF _center;
    bool _active = false;
    bool _released = false;
};
