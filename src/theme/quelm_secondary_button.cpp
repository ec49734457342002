/*
 * Draws an outlined button: a thin outline with no fill, and text colours that dim when the button
 * is disabled.
 */
#include "theme/quelm_secondary_button.h"

#include "theme/quelm_palette.h"
#include "theme/quelm_text_styles.h"

#include <QPainter>
#include <QPainterPath>

QuelmSecondaryButton::QuelmSecondaryButton(const QString& text, QWidget* parent)
    : QuelmButtonBase(text, {defaultHeight, 18, quelmFont(15, QFont::DemiBold)}, parent)
{
}

void QuelmSecondaryButton::paintFill(QPainter& painter, const QPainterPath&) const
{
    // The 1-pixel outline sits inside the edge, like every outlined control.
    const QRectF edge = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(isEnabled() ? quelmColor(QuelmPalette::muted, 0.4)
                                    : quelmColor(QuelmPalette::heading, 0.12),
                        1));
    painter.setBrush(Qt::NoBrush);
    // The corner radius shrinks by the same half pixel, so the curve follows the inset edge.
    painter.drawRoundedRect(edge, radius - 0.5, radius - 0.5);
}

QColor QuelmSecondaryButton::contentColor() const
{
    return isEnabled() ? quelmColor(QuelmPalette::heading) : quelmColor(QuelmPalette::heading, 0.38);
}

QColor QuelmSecondaryButton::overlayColor() const
{
    // The press overlay has the same colour whether the button is enabled or not.
    return quelmColor(QuelmPalette::heading, 0.1);
}
