/*
 * Runs one single-shot timer per reply, restarting it with the limit of the phase each signal
 * implies. Upload progress means sending; requestSent, metadata and download progress mean
 * receiving. On expiry the reply is aborted, and the phase is kept for expiredPhase.
 */
#include "services/net/reply_deadline.h"

#include <QNetworkReply>

ReplyDeadline::ReplyDeadline(QNetworkReply* reply, ApiTimeouts timeouts, Phase first)
    : _reply(reply)
    , _timeouts(timeouts)
{
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &ReplyDeadline::_expire);
    connect(reply, &QNetworkReply::uploadProgress, this,
            [this](qint64 bytesSent, qint64) { _onUploadProgress(bytesSent); });
    connect(reply, &QNetworkReply::requestSent, this, [this] { _enter(Phase::receiving); });
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyDeadline::_onReceived);
    connect(reply, &QNetworkReply::downloadProgress, this, &ReplyDeadline::_onReceived);
    connect(reply, &QNetworkReply::finished, &_timer, &QTimer::stop);
    _enter(first);
}

void ReplyDeadline::_enter(Phase phase)
{
    _phase = phase;
    switch (phase) {
    case Phase::connecting:
        _timer.start(_timeouts.connect);
        break;
    case Phase::sending:
        // Without its own send limit, sending falls back to the receive limit.
        _timer.start(_timeouts.send.value_or(_timeouts.receive));
        break;
    case Phase::receiving:
        _timer.start(_timeouts.receive);
        break;
    }
}

void ReplyDeadline::_onUploadProgress(qint64 bytesSent)
{
    // Late upload reports must not pull a receiving reply back to sending. Zero-byte reports are
    // not progress.
    if (bytesSent > 0 && _phase != Phase::receiving)
        _enter(Phase::sending);
}

void ReplyDeadline::_onReceived()
{
    _enter(Phase::receiving);
}

void ReplyDeadline::_expire()
{
    // A timeout can already be queued when the reply finishes. A finished reply is neither aborted
    // nor marked expired.
    if (_reply->isFinished())
        return;
    _expired = _phase;
    _reply->abort();
}
