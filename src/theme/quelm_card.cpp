/*
 * Draws a rounded box inset from the widget's edge by its margin. Its one child sits in a vertical
 * layout whose margins are the margin plus the padding, and a QuelmShadowLayer draws the shadow
 * for the same box. A tap arrives by one of two paths: a left press and a release both inside the
 * box, or Space or Enter while focused, which goes through activate(). The ripple's predicate
 * accepts presses only while the card is tappable and the press falls inside the box.
 */
#include "theme/quelm_card.h"

#include "theme/quelm_focus_ring.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_ripple.h"
#include "theme/quelm_shadow_layer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

const QColor& hoverOverlay()
{
    // Built once: 3 % primaryDark for hover and 8 % for the ripple.
    static const QColor color = quelmColor(QuelmPalette::primaryDark, 0.03);
    return color;
}

const QColor& rippleColor()
{
    static const QColor color = quelmColor(QuelmPalette::primaryDark, 0.08);
    return color;
}

} // namespace

// The ripple's predicate rejects presses on the margin, so the ripple never starts outside the
// box.
QuelmCard::QuelmCard(QWidget* child, QWidget* parent)
    : QWidget(parent)
    , _layout(new QVBoxLayout(this))
    , _shadow(new QuelmShadowLayer(this, QuelmShadows::card(), defaultRadius))
    , _ripple(new QuelmRipple(
          this, [this](const QPointF& at) { return _tappable && boxRect().contains(at.toPoint()); }))
    , _background(quelmColor(QuelmPalette::surface))
{
    _layout->setSpacing(0);
    updateMargins();
    if (child)
        setChild(child);
}

void QuelmCard::setChild(QWidget* child)
{
    // Setting the same child again returns early; otherwise the delete below would destroy the
    // widget about to be added.
    if (_child == child)
        return;
    // The previous child is deleted, not handed back.
    delete _child;
    _child = child;
    if (_child)
        _layout->addWidget(_child);
}

void QuelmCard::setPadding(const QMargins& padding)
{
    _padding = padding;
    updateMargins();
}

void QuelmCard::setMargin(const QMargins& margin)
{
    _margin = margin;
    // The shadow layer gets the same margins so that its box lines up with boxRect.
    _shadow->setBoxMargins(margin);
    updateMargins();
}

void QuelmCard::setRadius(qreal radius)
{
    _radius = radius;
    _shadow->setRadius(radius);
    update();
}

void QuelmCard::setBackground(const QColor& color)
{
    _background = color;
    update();
}

void QuelmCard::setTappable(bool tappable)
{
    _tappable = tappable;
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover, tappable);
    // A tappable card is a keyboard stop like any button; the ring follows its box.
    setFocusPolicy(tappable ? Qt::TabFocus : Qt::NoFocus);
    if (tappable)
        QuelmFocusRing::attach(this,
                               [this] { return QuelmFocusOutline{QRectF(boxRect()), _radius}; });
    update();
}

void QuelmCard::activate()
{
    if (_tappable && isEnabled())
        emit tapped();
}

void QuelmCard::updateMargins()
{
    // Layout margins are the sum of both. For example, an 8-pixel margin and 16-pixel padding
    // place the child 24 pixels in.
    _layout->setContentsMargins(_margin + _padding);
    update();
}

void QuelmCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(boxRect(), _radius, _radius);
    painter.fillPath(shape, _background);
    // A card that is not tappable paints only its background.
    if (!_tappable)
        return;
    if (_hovered)
        painter.fillPath(shape, hoverOverlay());
    _ripple->paint(painter, shape, rippleColor());
}

void QuelmCard::mousePressEvent(QMouseEvent* event)
{
    // Presses that are not the card's go to the base class, so they reach the parent instead.
    if (!_tappable || event->button() != Qt::LeftButton || !boxRect().contains(event->pos())) {
        QWidget::mousePressEvent(event);
        return;
    }
    _pressed = true;
}

void QuelmCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (!_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    _pressed = false;
    // A release outside the box ends the press without a tap.
    if (boxRect().contains(event->pos()))
        emit tapped();
}

void QuelmCard::keyPressEvent(QKeyEvent* event)
{
    const bool activates = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter;
    // Keys a focused part left unhandled, such as Enter in a field, are not the card's.
    if (!_tappable || !activates || !hasFocus() || event->isAutoRepeat()
        || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    activate();
}

void QuelmCard::enterEvent(QEnterEvent*)
{
    _hovered = true;
    update();
}

void QuelmCard::leaveEvent(QEvent*)
{
    _hovered = false;
    update();
}
