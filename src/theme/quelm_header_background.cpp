/*
 * Paints a decorative top band that keeps itself fitted to its parent: the parent's full width, a
 * fixed height, and a place below its siblings. It follows the parent's resize events through an
 * event filter and moves that filter whenever it is reparented. It paints a vertical gradient and,
 * optionally, two radial glows, and it lets mouse events pass through.
 */
#include "theme/quelm_header_background.h"

#include "theme/quelm_palette.h"

#include <QEvent>
#include <QPainter>
#include <QRadialGradient>

namespace {

void paintGlow(QPainter& painter, const QRectF& circle, QRgb centerColor)
{
    // The gradient reaches full transparency at the circle's edge, so the drawn ellipse has no
    // visible rim.
    QRadialGradient gradient(circle.center(), circle.width() / 2);
    gradient.setColorAt(0, quelmColor(centerColor));
    gradient.setColorAt(1, quelmColor(centerColor, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(circle);
}

} // namespace

QuelmHeaderBackground::QuelmHeaderBackground(int height, bool withGlows, QWidget* parent)
    : QWidget(parent)
    , _height(height)
    , _withGlows(withGlows)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    followParent();
}

bool QuelmHeaderBackground::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followParent();
    return QWidget::eventFilter(watched, event);
}

bool QuelmHeaderBackground::event(QEvent* event)
{
    // The filter is removed from the old parent before reparenting, and the ParentChange branch
    // installs it on the new one, so resizes of a former parent no longer move the band.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    else if (event->type() == QEvent::ParentChange)
        followParent();
    return QWidget::event(event);
}

void QuelmHeaderBackground::followParent()
{
    QWidget* parent = parentWidget();
    if (!parent) {
        // Without a parent only the height is enforced; the width stays as it was.
        resize(width(), _height);
        return;
    }
    parent->installEventFilter(this);
    setGeometry(0, 0, parent->width(), _height);
    // The band is lowered again on every refit, so siblings added later stay in front of it.
    lower();
}

void QuelmHeaderBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient fade(0, 0, 0, _height);
    fade.setColorAt(0, quelmColor(QuelmPalette::highlight));
    fade.setColorAt(1, quelmColor(QuelmPalette::pageBackground, 0));
    painter.fillRect(rect(), fade);
    if (!_withGlows)
        return;

    constexpr qreal warmDiameter = 140;
    // The warm glow hangs past the right edge: with a width of 400, its circle spans x from 300 to
    // 440.
    paintGlow(painter, QRectF(width() + 40 - warmDiameter, 20, warmDiameter, warmDiameter),
              quelmColorAtOpacity(QuelmPalette::warning, 0.18));
    constexpr qreal brownDiameter = 90;
    paintGlow(painter, QRectF(-30, 90, brownDiameter, brownDiameter),
              quelmColorAtOpacity(QuelmPalette::primary, 0.1));
}
