#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QVariantAnimation>

class QPainter;
class QPainterPath;
class QWidget;

// The touch ripple of a tappable surface: a circle that grows from the press point until it
// covers the surface, then fades once released. Both phases are animations whose time a
// test can set directly.
class QuelmRipple : public QObject {
    Q_OBJECT

public:
    static constexpr int growMs = 280;
    static constexpr int fadeMs = 320;

    // Repaints `surface` whenever the ripple changes.
    explicit QuelmRipple(QWidget* surface);

    void press(const QPointF& at);
    void release();

    // Paints the ripple inside `shape` in `color` (its alpha is the ripple's full strength).
    void paint(QPainter& painter, const QPainterPath& shape, const QColor& color) const;

    bool isActive() const { return _active; }
    QVariantAnimation& growAnimation() { return _grow; }
    QVariantAnimation& fadeAnimation() { return _fade; }

private:
    QWidget* _surface;
    QVariantAnimation _grow;
    QVariantAnimation _fade;
    QPointF _center;
    bool _active = false;
    bool _released = false;
};
