/*
 * Paints a button from a QuelmButtonStyle that it keeps by reference. Each paint draws the fill
 * and outline, then (while enabled) a hover tint and the ripple, then either the icon-and-label
 * row or the busy circle. setBusy disables the button and runs a looping animation whose value is
 * the circle's start angle, and each step of it repaints. The shadow layer exists only for styles
 * with shadows; changeEvent removes or restores it whenever the enabled state flips, which
 * includes flips caused by setBusy.
 */
#include "theme/quelm_button.h"

#include "theme/quelm_icons.h"
#include "theme/quelm_key_activation.h"
#include "theme/quelm_ripple.h"
#include "theme/quelm_shadow_layer.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {

// The busy circle is 22 pixels across, drawn with a 2.5-pixel round-capped pen, and makes one full
// turn every 1000 ms.
constexpr qreal circleDiameter = 22;
constexpr qreal circleStroke = 2.5;
constexpr int turnMs = 1000;

} // namespace

// The style is held by reference, so it must outlive the button; the function-local statics
// returned by QuelmButtonStyle's variants do.
QuelmButton::QuelmButton(const QString& text, const QuelmButtonStyle& style, QWidget* parent)
    : QAbstractButton(parent)
    , _style(style)
    , _ripple(new QuelmRipple(this))
{
    setText(text);
    setFont(quelmFont(style.label));
    setIconSize(QSize(style.iconSize, style.iconSize));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    quelmMakeKeyboardButton(this, style.radius);
    // sizeHint reads height(), so the fixed height must be set before any layout asks for a size.
    setButtonHeight(style.height);
    // By default the horizontal policy is Fixed, so the button keeps the width of its sizeHint.
    setExpand(false);
    if (!style.shadows.isEmpty()) {
        _shadow = new QuelmShadowLayer(this, style.shadows, style.radius);
        // Run once here so that a button created disabled starts without a shadow.
        updateShadow();
    }
}

void QuelmButton::setExpand(bool expand)
{
    _expand = expand;
    setSizePolicy(expand ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void QuelmButton::setButtonHeight(int height)
{
    setFixedHeight(height);
    updateGeometry();
}

void QuelmButton::setBusy(bool busy)
{
    // setEnabled(!busy) means that leaving busy always re-enables the button, whatever its enabled
    // state was before.
    _busy = busy;
    setEnabled(!busy);
    if (busy && !_spin) {
        // The animation is made once and then kept. It runs from 0 to 360 in turnMs, and a loop
        // count of -1 repeats it until it is stopped.
        _spin = new QVariantAnimation(this);
        _spin->setStartValue(0.0);
        _spin->setEndValue(360.0);
        _spin->setDuration(turnMs);
        _spin->setLoopCount(-1);
        connect(_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }
    // The circle turns only while it is shown, so an idle page costs nothing.
    if (busy)
        _spin->start();
    else if (_spin)
        _spin->stop();
    update();
}

QSize QuelmButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Width is the text advance, plus the icon and, only when there is also text, the gap, plus
    // padding on both sides. For example, 80 + 20 + 8 + 2 × 24 gives 156; the height stays the
    // fixed height.
    int width = metrics.horizontalAdvance(text());
    if (!icon().isNull())
        width += _style.iconSize + (text().isEmpty() ? 0 : _style.iconGap);
    return {width + 2 * _style.horizontalPadding, height()};
}

QSize QuelmButton::minimumSizeHint() const
{
    // A layout can widen an expanded button but never shrink it below its content.
    return sizeHint();
}

void QuelmButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), _style.radius, _style.radius);
    paintFill(painter, shape);

    // Disabled buttons, busy ones included, get neither the hover tint nor the ripple.
    if (isEnabled()) {
        QColor state = quelmColor(_style.overlay);
        if (underMouse()) {
            // The hover tint uses a third of the overlay's alpha; the ripple uses the overlay at
            // full strength.
            state.setAlphaF(state.alphaF() * 0.33);
            painter.fillPath(shape, state);
        }
        _ripple->paint(painter, shape, quelmColor(_style.overlay));
    }
    // While busy the circle replaces the icon and label entirely.
    if (_busy)
        paintProgressCircle(painter);
    else
        paintContent(painter);
}

void QuelmButton::paintFill(QPainter& painter, const QPainterPath& shape) const
{
    const bool enabled = isEnabled();
    const QRgb start = enabled ? _style.fillStart : _style.disabledFill;
    const QRgb end = enabled ? _style.fillEnd : _style.disabledFill;
    // Differing ends give the diagonal gradient. Equal ends with zero alpha draw nothing, as in
    // secondary(), where only the outline shows.
    if (start != end) {
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0, quelmColor(start));
        gradient.setColorAt(1, quelmColor(end));
        painter.fillPath(shape, gradient);
    } else if (qAlpha(start) != 0) {
        painter.fillPath(shape, quelmColor(start));
    }

    const QRgb outline = enabled ? _style.outline : _style.disabledOutline;
    if (qAlpha(outline) == 0)
        return;
    // The 1-pixel outline sits inside the edge, like every outlined control.
    const QRectF edge = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(quelmColor(outline), 1));
    painter.setBrush(Qt::NoBrush);
    // The radius shrinks by half a pixel so that the line stays concentric with the filled shape.
    painter.drawRoundedRect(edge, _style.radius - 0.5, _style.radius - 0.5);
}

void QuelmButton::paintContent(QPainter& painter) const
{
    const QColor color = quelmColor(isEnabled() ? _style.content : _style.disabledContent);
    const QFontMetrics metrics(font());
    const bool hasIcon = !icon().isNull();
    const int iconSide = _style.iconSize;
    const int textWidth = metrics.horizontalAdvance(text());
    const int gap = hasIcon && !text().isEmpty() ? _style.iconGap : 0;
    const int contentWidth = (hasIcon ? iconSide : 0) + gap + textWidth;
    // Centres the row. For example, width 156 with content 108 gives x = 24.
    int x = (width() - contentWidth) / 2;

    if (hasIcon) {
        const QRect iconRect(x, (height() - iconSide) / 2, iconSide, iconSide);
        quelmTintedIcon(icon(), color).paint(&painter, iconRect);
        x += iconSide + gap;
    }
    painter.setPen(color);
    painter.setFont(font());
    // The text may run up to half the padding from the right edge; a button narrower than its hint
    // elides the label there.
    const QRect textRect(x, 0, std::max(0, width() - x - _style.horizontalPadding / 2), height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text(), Qt::ElideRight, textRect.width()));
}

void QuelmButton::paintProgressCircle(QPainter& painter) const
{
    // Uses the disabled content colour, since setBusy disables the button for as long as the
    // circle shows.
    painter.setPen(
        QPen(quelmColor(_style.disabledContent), circleStroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QRectF circle(0, 0, circleDiameter, circleDiameter);
    circle.moveCenter(QRectF(rect()).center());
    // Qt angles are in 1/16 degree, counter-clockwise; the arc turns clockwise.
    const int start = -static_cast<int>(_spin->currentValue().toDouble() * 16);
    // Draws 270 of 360 degrees, leaving a quarter gap. For example, an animation value of 90 gives
    // start −1440, which is 90° clockwise from three o'clock.
    painter.drawArc(circle, start, 270 * 16);
}

void QuelmButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && _shadow)
        updateShadow();
    QAbstractButton::changeEvent(event);
}

void QuelmButton::updateShadow()
{
    // An empty list removes the shadow while the button is disabled.
    _shadow->setShadows(isEnabled() ? _style.shadows : QuelmShadowList{});
}
