/*
 * Shared machinery for buttons whose subclasses supply the fill, the content colour and the
 * overlay colour through pure virtuals. The base sizes itself from its text and icon and paints
 * the rounded shape through paintFill. While enabled, it then adds a state tint and the ripple,
 * and finally the centred icon-and-label row in contentColor. The focus handlers record whether
 * focus arrived by Tab or Shift+Tab, and that choice strengthens the tint.
 */
#include "theme/quelm_button_base.h"

#include "theme/quelm_icons.h"
#include "theme/quelm_ripple.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

QuelmButtonBase::QuelmButtonBase(const QString& text, const Look& look, QWidget* parent)
    : QAbstractButton(parent)
    , _ripple(new QuelmRipple(this))
    , _iconSize(look.iconSize)
{
    setText(text);
    setFont(look.font);
    setIconSize(QSize(_iconSize, _iconSize));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setButtonHeight(look.height);
    // The default is a fixed horizontal policy, so the button hugs its sizeHint.
    setExpand(false);
}

void QuelmButtonBase::setExpand(bool expand)
{
    _expand = expand;
    setSizePolicy(expand ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void QuelmButtonBase::setButtonHeight(int height)
{
    setFixedHeight(height);
    updateGeometry();
}

QSize QuelmButtonBase::sizeHint() const
{
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(text());
    // The same sum as in the paint step: text, plus the icon, plus the gap only when text sits
    // beside the icon, plus both paddings.
    if (!icon().isNull())
        width += _iconSize + (text().isEmpty() ? 0 : iconGap);
    return {width + 2 * horizontalPadding, height()};
}

QSize QuelmButtonBase::minimumSizeHint() const
{
    return sizeHint();
}

void QuelmButtonBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    paintFill(painter, shape);

    if (isEnabled()) {
        const QColor overlay = overlayColor();
        QColor state = overlay;
        // Keyboard focus outranks hover. For example, an overlay at 0.2 alpha gives a 0.1 tint
        // when focused by Tab and about 0.066 when hovered.
        const qreal strength = _keyboardFocus ? 0.5 : underMouse() ? 0.33 : 0.0;
        state.setAlphaF(overlay.alphaF() * strength);
        // With neither focus nor hover, no tint is drawn at all.
        if (strength > 0)
            painter.fillPath(shape, state);
        _ripple->paint(painter, shape, overlay);
    }
    paintContent(painter);
}

void QuelmButtonBase::paintContent(QPainter& painter) const
{
    const QColor color = contentColor();
    const QFontMetrics metrics(font());
    const bool hasIcon = !icon().isNull();
    const int textWidth = metrics.horizontalAdvance(text());
    const int gap = hasIcon && !text().isEmpty() ? iconGap : 0;
    const int contentWidth = (hasIcon ? _iconSize : 0) + gap + textWidth;
    // The whole row is centred, not the label alone, so an icon shifts the text right by half its
    // width and gap.
    int x = (width() - contentWidth) / 2;

    if (hasIcon) {
        const QRect iconRect(x, (height() - _iconSize) / 2, _iconSize, _iconSize);
        quelmTintedIcon(icon(), color).paint(&painter, iconRect);
        x += _iconSize + gap;
    }
    painter.setPen(color);
    painter.setFont(font());
    // The label is elided once the button is narrower than its row, leaving half the padding clear
    // on the right.
    const QRect textRect(x, 0, std::max(0, width() - x - horizontalPadding / 2), height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text(), Qt::ElideRight, textRect.width()));
}



void QuelmButtonBase::focusInEvent(QFocusEvent* event)
{
    // Only Tab and Shift+Tab count. Focus from a click or from code clears the flag, so the strong
    // tint marks keyboard navigation only.
    _keyboardFocus = event->reason() == Qt::TabFocusReason
        || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void QuelmButtonBase::focusOutEvent(QFocusEvent* event)
{
    // Losing focus always drops the keyboard tint.
    _keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}
