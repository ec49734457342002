/*
 * Drives the angle with an endless animation from 0 to 360 that repaints on each value; it starts
 * on show and stops on hide.
 */
#include "widgets/spinning_widget.h"

SpinningWidget::SpinningWidget(int periodMs, QWidget* parent)
    : QWidget(parent)
{
    _spin.setStartValue(0.0);
    _spin.setEndValue(360.0);
    _spin.setDuration(periodMs);
    _spin.setLoopCount(-1);
    connect(&_spin, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void SpinningWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    _spin.start();
}

void SpinningWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    _spin.stop();
}
