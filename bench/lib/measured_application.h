#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <limits>

// Times every event the UI thread handles: the longest one is the longest our own code held
// the thread, without the scheduler's noise that a repeating timer's lateness also contains.
class MeasuredApplication : public QCoreApplication {
public:
    using QCoreApplication::QCoreApplication;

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
        if (_nested || QThread::currentThread() != thread())
            return QCoreApplication::notify(receiver, event);
        const quint64 serial = ++_lastStarted;
        _nested = true;
        const auto leave = qScopeGuard([this] { _nested = false; });
        QElapsedTimer clock;
        clock.start();
        const bool handled = QCoreApplication::notify(receiver, event);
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

inline MeasuredApplication& measuredApp()
{
    return *static_cast<MeasuredApplication*>(QCoreApplication::instance());
}
