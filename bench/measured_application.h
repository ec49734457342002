#pragma once

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <limits>

// An application object that times every event the UI thread handles: the longest one is the
// longest our own code held the thread, without the scheduler's noise that a late timer also
// contains. `Base` is QCoreApplication or QApplication.
template <typename Base> class MeasuredApplication : public Base {
public:
    using Base::Base;

    // Counts the events that start from now on, not the one running.
    void startMeasuring()
    {
        _longestNs = 0;
        _firstMeasured = _lastStarted + 1;
    }
    double longestEventMs() const { return double(_longestNs) / 1e6; }

    bool notify(QObject* receiver, QEvent* event) override
    {
        // Nested deliveries are part of the outer event's time.
        if (_nested || QThread::currentThread() != this->thread())
            return Base::notify(receiver, event);
        const quint64 serial = ++_lastStarted;
        _nested = true;
        const auto leave = qScopeGuard([this] { _nested = false; });
        QElapsedTimer clock;
        clock.start();
        const bool handled = Base::notify(receiver, event);
        if (serial >= _firstMeasured)
            _longestNs = std::max(_longestNs, clock.nsecsElapsed());
        return handled;
    }

private:
    bool _nested = false;
    quint64 _lastStarted = 0;
    quint64 _firstMeasured = std::numeric_limits<quint64>::max();
    qint64 _longestNs = 0;
};

// The running application, which main() made as a MeasuredApplication<Base>.
template <typename Base> MeasuredApplication<Base>& measuredApp()
{
    return *static_cast<MeasuredApplication<Base>*>(Base::instance());
}
