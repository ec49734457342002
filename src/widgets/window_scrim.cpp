/*
 * Dims a window by covering it with a child that paints the ink colour at a given opacity. It
 * raises itself when built and follows the window's resizes through an event filter.
 */
#include "widgets/window_scrim.h"

#include "theme/quelm_palette.h"

#include <QEvent>
#include <QPainter>

WindowScrim::WindowScrim(QWidget* window, double opacity)
    : QWidget(window)
    , _opacity(opacity)
{
    setGeometry(window->rect());
    window->installEventFilter(this);
    raise();
    show();
}

void WindowScrim::setOpacity(double opacity)
{
    _opacity = opacity;
    update();
}

bool WindowScrim::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void WindowScrim::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), quelmColor(QuelmPalette::ink, _opacity));
}
