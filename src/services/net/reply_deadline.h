#pragma once

#include "services/net/api_call_options.h"

#include <QObject>
#include <QTimer>

#include <optional>

class QNetworkReply;

// Enforces the time limits of one reply: connecting, sending and receiving each have their own
// limit on silence. When one runs out the reply is aborted and the phase is remembered.
class ReplyDeadline : public QObject {
    Q_OBJECT

public:
    enum class Phase { connecting, sending, receiving };

    // Starts in `first`: a request whose sending the network stack never reports (one with an
    // empty body) starts waiting for its answer at once.
    ReplyDeadline(QNetworkReply* reply, ApiTimeouts timeouts, Phase first = Phase::connecting);

    std::optional<Phase> expiredPhase() const { return _expired; }

private:
    void _enter(Phase phase);
    void _onUploadProgress(qint64 bytesSent);
    void _onReceived();
    void _expire();

    QNetworkReply* _reply;
    ApiTimeouts _timeouts;
    Phase _phase = Phase::connecting;
    std::optional<Phase> _expired;
    QTimer _timer;
};
