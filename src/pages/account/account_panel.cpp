/*
 * Implements the rounded panel as a QuelmCard around a plain child widget with a zero-margin
 * vertical column, plus an optional outline drawn after the card.
 */
#include "pages/account/account_panel.h"

#include "theme/quelm_label.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

AccountPanel::AccountPanel(qreal radius, const QMargins& padding, QWidget* parent)
    : QuelmCard(new QWidget, parent)
    , _column(new QVBoxLayout(child()))
    , _cornerRadius(radius)
{
    setRadius(radius);
    setPadding(padding);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
}

void AccountPanel::setBorder(const QColor& color)
{
    _border = color;
    update();
}

void AccountPanel::paintEvent(QPaintEvent* event)
{
    QuelmCard::paintEvent(event);
    // A default QColor is invalid, so no border is drawn until setBorder is given a valid one.
    if (!_border.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_border, 1));
    painter.setBrush(Qt::NoBrush);
    // Inset by half a pixel so the 1-pixel pen falls inside boxRect on whole pixels.
    painter.drawRoundedRect(QRectF(boxRect()).adjusted(0.5, 0.5, -0.5, -0.5), _cornerRadius,
                            _cornerRadius);
}

QLabel* accountLabel(const QString& text, int pixelSize, QFont::Weight weight, QRgb argb)
{
    auto* label = new QuelmLabel(text, QuelmTextStyle{.pixelSize = pixelSize, .weight = weight,
                                                       .color = argb});
    label->setWordWrap(true);
    return label;
}
