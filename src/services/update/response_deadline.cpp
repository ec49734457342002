/*
 * Runs one single-shot timer across a reply's phases: the connect limit until the request is sent,
 * then the headers limit or nothing, stopped by the first metadata or by the end of the reply.
 * Parented to the reply, so it is deleted with it.
 */
#include "services/update/response_deadline.h"

#include <QNetworkReply>

ResponseDeadline::ResponseDeadline(QNetworkReply* reply, std::chrono::milliseconds connectLimit,
                                   std::optional<std::chrono::milliseconds> headersLimit)
    : QObject(reply)
    , _reply(reply)
{
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &ResponseDeadline::_expire);
    // The request goes out once the connection (and TLS) is up.
    connect(reply, &QNetworkReply::requestSent, this, [this, headersLimit] {
        if (headersLimit)
            _timer.start(*headersLimit);
        else
            _timer.stop();
    });
    connect(reply, &QNetworkReply::metaDataChanged, &_timer, &QTimer::stop);
    connect(reply, &QNetworkReply::finished, &_timer, &QTimer::stop);
    _timer.start(connectLimit);
}

void ResponseDeadline::_expire()
{
    // A reply that finished just as the timer fired is left alone and is not counted as expired.
    if (_reply->isFinished())
        return;
    _expired = true;
    _reply->abort();
}
