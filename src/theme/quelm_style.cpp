/*
 * Standard widgets are drawn by Fusion, with a few parts overridden. Radio and check indicators
 * are drawn by local helpers inside a saved, antialiased painter. Tool tip panels become a flat
 * fill, and focus frames are handed to QuelmFocusRing; every other element, metric and hint falls
 * through to Fusion. The indicator sizes that pixelMetric reports are the same constants the
 * drawing helpers centre inside the option's rectangle.
 */
#include "theme/quelm_style.h"

#include "theme/quelm_focus_ring.h"
#include "theme/quelm_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

constexpr int radioSide = 20;
constexpr int checkSide = 18;
constexpr qreal focusRadius = 6;
// Unselected indicators: 54 % of the heading colour, as in the component style.
constexpr double unselectedOpacity = 0.54;

// A disabled indicator uses the heading colour at disabled opacity whether it is on or off;
// selection only matters while enabled.
QColor indicatorColor(const QStyleOption& option, bool selected)
{
    if (!(option.state & QStyle::State_Enabled))
        return quelmColor(QuelmPalette::heading, QuelmOpacity::disabledContent);
    return selected ? quelmColor(QuelmPalette::primary)
                    : quelmColor(QuelmPalette::heading, unselectedOpacity);
}

// Centres a side-by-side square in the area: for an area of (0, 0, 30, 24) and side 20 it gives
// (5, 2, 20, 20), and an odd spare width leaves a half-pixel offset.
QRectF centredSquare(const QRect& area, int side)
{
    return {area.x() + (area.width() - side) / 2.0, area.y() + (area.height() - side) / 2.0,
            static_cast<qreal>(side), static_cast<qreal>(side)};
}

void drawRadio(const QStyleOption& option, QPainter& painter)
{
    const bool on = option.state & QStyle::State_On;
    const QColor color = indicatorColor(option, on);
    const QRectF square = centredSquare(option.rect, radioSide);
    constexpr qreal stroke = 2;
    painter.setPen(QPen(color, stroke));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the stroke plus 1 on each side: the 20 square becomes a 16 ellipse whose 2 px
    // pen reaches 18, leaving a 1 px gap inside the indicator.
    painter.drawEllipse(square.adjusted(stroke / 2 + 1, stroke / 2 + 1, -stroke / 2 - 1,
                                        -stroke / 2 - 1));
    if (on) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // A filled centre dot 9 across, drawn only when checked.
        painter.drawEllipse(square.center(), 4.5, 4.5);
    }
}

void drawCheck(const QStyleOption& option, QPainter& painter)
{
    // Partially checked boxes count as on, so they get the same filled square as checked ones.
    const bool on = option.state & (QStyle::State_On | QStyle::State_NoChange);
    const QColor color = indicatorColor(option, on);
    const QRectF square = centredSquare(option.rect, checkSide);
    constexpr qreal stroke = 2;
    if (!on) {
        painter.setPen(QPen(color, stroke));
        painter.setBrush(Qt::NoBrush);
        // Inset by 1, so the 2 px outline stays inside the 18 square.
        painter.drawRoundedRect(square.adjusted(1, 1, -1, -1), 2, 2);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(square, 3, 3);
    painter.setPen(
        QPen(quelmColor(QuelmPalette::onDark), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath mark;
    // Partially checked boxes show a horizontal bar. Checked ones get a tick from (4, 9.5) through
    // (7.5, 13) to (14, 5.5), measured from the square's top-left corner.
    if (option.state & QStyle::State_NoChange) {
        mark.moveTo(square.left() + 4.5, square.center().y());
        mark.lineTo(square.right() - 4.5, square.center().y());
    } else {
        mark.moveTo(square.left() + 4, square.top() + 9.5);
        mark.lineTo(square.left() + 7.5, square.top() + 13);
        mark.lineTo(square.right() - 4, square.top() + 5.5);
    }
    painter.strokePath(mark, painter.pen());
}

} // namespace

// QProxyStyle takes ownership of the Fusion style created here.
QuelmStyle::QuelmStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int QuelmStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const
{
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return radioSide;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return checkSide;
    case PM_LineEditIconSize:
        // Icons inside text fields are drawn at 22 px.
        return 22;
    case PM_ToolTipLabelFrameWidth:
        return 5;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int QuelmStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    if (hint == SH_LineEdit_PasswordCharacter)
        return 0x2022;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void QuelmStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    if (element == PE_PanelTipLabel) {
        // A flat dark panel without the frame.
        painter->fillRect(option->rect, option->palette.toolTipBase());
        return;
    }
    if (element == PE_FrameFocusRect) {
        // Standard controls carry the same focus ring as the theme's blocks.
        QuelmFocusRing::paint(*painter, {QRectF(option->rect), focusRadius});
        return;
    }
    if (element != PE_IndicatorRadioButton && element != PE_IndicatorCheckBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Saved and restored so that the antialiasing, pen and brush set by the helpers do not leak
    // into the caller's painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (element == PE_IndicatorRadioButton)
        drawRadio(*option, *painter);
    else
        drawCheck(*option, *painter);
    painter->restore();
}
