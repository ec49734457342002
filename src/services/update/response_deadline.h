#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

class QNetworkReply;

// Limits how long a reply may take to connect and, optionally, how long its status and
// headers may then take to arrive. The body has no limit: a large download may take as long as
// it needs. When a limit runs out the reply is aborted.
class ResponseDeadline : public QObject {
    Q_OBJECT

public:
    ResponseDeadline(QNetworkReply* reply, std::chrono::milliseconds connectLimit,
                     std::optional<std::chrono::milliseconds> headersLimit);

    bool expired() const { return _expired; }

private:
    void _expire();

    QNetworkReply* _reply;
    QTimer _timer;
    bool _expired = false;
};
