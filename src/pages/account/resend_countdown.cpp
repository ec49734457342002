/*
 * Drives the countdown with a one-second QTimer: start resets it to sixty and emits changed, and
 * each tick lowers it until a tick at zero stops the timer.
 */
#include "pages/account/resend_countdown.h"

ResendCountdown::ResendCountdown(QObject* parent)
    : QObject(parent)
{
    _timer.setInterval(1000);
    connect(&_timer, &QTimer::timeout, this, &ResendCountdown::tick);
}

void ResendCountdown::start()
{
    _remaining = startSeconds;
    _timer.start();
    emit changed();
}

void ResendCountdown::stop()
{
    _timer.stop();
}

void ResendCountdown::tick()
{
    if (_remaining < 1) {
        _timer.stop();
        return;
    }
    --_remaining;
    emit changed();
}
