#pragma once

#include <QObject>
#include <QTimer>

// Whole seconds until a new verification code may be requested. It counts down once a
// second while running and stops itself after reaching zero.
class ResendCountdown : public QObject {
    Q_OBJECT

public:
    static constexpr int startSeconds = 60;

    explicit ResendCountdown(QObject* parent = nullptr);

    int remaining() const { return _remaining; }
    bool isRunning() const { return _timer.isActive(); }

    void start();
    void stop();
    // One second has passed. Driven by the timer; tests call it to skip the waiting.
    void tick();

signals:
    void changed();

private:
    int _remaining = 0;
    QTimer _timer;
};
