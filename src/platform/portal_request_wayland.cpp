/*
 * Makes one desktop portal request over D-Bus and turns every way it can end into a
 * PortalResponse. callPortalRequest creates a PortalRequestWaiter before the call goes out. The
 * waiter hears Response signals on all paths and parks those for paths not yet accepted in
 * _unclaimed. Once the path derived from the token, or the path from the call's reply, is
 * accepted, a matching response finishes the waiter, which emits done through the event loop. A
 * portal leaving the bus finishes the waiter as vanished, and a request with no response within
 * the timeout is closed.
 */
#include "platform/portal_request_wayland.h"

#include "l10n/app_localizations.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QCoro/QCoroSignal>

#include <QAtomicInteger>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QRandomGenerator>

namespace {

constexpr auto requestInterface = "org.freedesktop.portal.Request";

// Errors that mean the desktop has no such portal rather than a broken one.
bool meansNoPortal(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownObject:
        return true;
    default:
        // An error whose type is none of the cases above still counts as a missing portal when its
        // name says the service has no owner.
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

PortalResponse failedCall(const QDBusError& error)
{
    if (meansNoPortal(error))
        return {PortalResponse::Outcome::missing, {}, error.message()};
    // A timeout or missing reply gets its own outcome, so the user is told the portal did not
    // answer rather than that it failed.
    if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout)
        return {PortalResponse::Outcome::noAnswer, {}, error.message()};
    return {PortalResponse::Outcome::callFailed, {}, error.message()};
}

void closeRequest(QDBusConnection bus, const QString& requestPath)
{
    // The Close reply is not awaited, so an error from an already finished request goes unheard.
    bus.asyncCall(QDBusMessage::createMethodCall(QLatin1String(portalService), requestPath,
                                                 QLatin1String(requestInterface),
                                                 QStringLiteral("Close")));
}

} // namespace

QString portalRequestPath(const QString& uniqueBusName, const QString& token)
{
    QString sender = uniqueBusName;
    // For example, ":1.42" with token "t" gives /org/freedesktop/portal/desktop/request/1_42/t.
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

QString newPortalToken()
{
    // The atomic counter keeps each token different from those made earlier in this process, on
    // any thread; the random part is appended after it.
    static QAtomicInteger<quint32> counter;
    return QStringLiteral("quelm%1_%2")
        .arg(++counter)
        .arg(QRandomGenerator::global()->generate());
}

QString portalFailureMessage(const PortalResponse& response, const QString& feature)
{
    const auto& texts = AppLocalizations::forMarket();
    switch (response.outcome) {
    // An answered or declined request needs no failure message.
    case PortalResponse::Outcome::answered:
    case PortalResponse::Outcome::declined:
        return {};
    case PortalResponse::Outcome::ended:
        return texts.portalEnded(feature);
    case PortalResponse::Outcome::missing:
        return texts.portalMissing(feature);
    case PortalResponse::Outcome::callFailed:
        return texts.portalFailed(feature, response.error);
    case PortalResponse::Outcome::noAnswer:
        return texts.portalNoAnswer(feature);
    case PortalResponse::Outcome::vanished:
        return texts.portalStopped(feature);
    }
    // Reached only for a value outside the enum.
    return {};
}

PortalRequestWaiter::PortalRequestWaiter(QDBusConnection bus)
    : _bus(std::move(bus))
{
    // The watcher is a child of the waiter, so it stops watching when the waiter is destroyed.
    auto* watcher = new QDBusServiceWatcher(QLatin1String(portalService), _bus,
                                            QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { finish({PortalResponse::Outcome::vanished, {}, {}}); });
    // Not filtered by sender: QtDBus drops the signals of a hook whose well-known sender got a
    // new owner shortly before (a restarted portal). The request paths are ours alone.
    _bus.connect(QString(), QString(), QLatin1String(requestInterface),
                 QStringLiteral("Response"), this,
                 SLOT(onResponse(uint,QVariantMap,QDBusMessage)));
}

void PortalRequestWaiter::acceptAt(const QString& requestPath)
{
    // Accepted paths add up: accepting the reply's path keeps the token's path accepted too. A
    // response that arrived earlier on this path finishes the waiter at once.
    _acceptedPaths.append(requestPath);
    if (_unclaimed.contains(requestPath))
        finish(_unclaimed.take(requestPath));
}

void PortalRequestWaiter::onResponse(uint code, const QVariantMap& results,
                                     const QDBusMessage& message)
{
    using Outcome = PortalResponse::Outcome;
    // Code 0 means answered and 1 means declined; any other code ends the request.
    const Outcome outcome = code == 0 ? Outcome::answered
                            : code == 1 ? Outcome::declined
                                        : Outcome::ended;
    PortalResponse response{outcome, results, {}};
    // A response for a path not yet accepted is kept under that path; a later one on the same path
    // replaces it.
    if (_acceptedPaths.contains(message.path()))
        finish(std::move(response));
    else
        _unclaimed.insert(message.path(), std::move(response));
}

void PortalRequestWaiter::finish(PortalResponse response)
{
    // Only the first ending counts; later responses and a portal that vanishes afterwards are
    // ignored.
    if (_finished)
        return;
    _finished = true;
    _response = std::move(response);
    // Queued: the request that awaits this may end (and destroy this object) when it resumes.
    QMetaObject::invokeMethod(this, &PortalRequestWaiter::done, Qt::QueuedConnection);
}

QCoro::Task<PortalResponse> callPortalRequest(QDBusConnection bus, QString interface,
                                              QString method, QVariantList arguments,
                                              QVariantMap options, PortalTimeouts timeouts)
{
    if (!bus.isConnected())
        co_return PortalResponse{PortalResponse::Outcome::missing, {}, bus.lastError().message()};
    const QString token = newPortalToken();
    // This replaces any handle_token the caller put in options.
    options.insert(QStringLiteral("handle_token"), token);
    // The waiter lives in the coroutine frame and is destroyed when the request returns, which is
    // why done is queued.
    PortalRequestWaiter waiter(bus);
    waiter.acceptAt(portalRequestPath(bus.baseService(), token));

    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(portalService),
                                                       QLatin1String(portalPath), interface, method);
    call.setArguments(arguments << options);
    const QDBusMessage reply =
        co_await bus.asyncCall(call, int(timeouts.call.count()));
    // A portal that left the bus during the call is reported as vanished, even when the call came
    // back as an error.
    if (waiter.finished() && waiter.response().outcome == PortalResponse::Outcome::vanished)
        co_return waiter.response();
    if (reply.type() == QDBusMessage::ErrorMessage)
        co_return failedCall(QDBusError(reply));
    // The first reply argument is the request object path; a reply without one becomes callFailed.
    const QString requestPath = reply.arguments().value(0).value<QDBusObjectPath>().path();
    if (requestPath.isEmpty())
        co_return PortalResponse{PortalResponse::Outcome::callFailed, {},
                                 QStringLiteral("no request object in the reply")};
    // Portals older than handle_token choose their own path.
    if (!waiter.finished())
        waiter.acceptAt(requestPath);
    if (!waiter.finished()) {
        // Waits for done for up to timeouts.response; an empty result means the wait timed out.
        const auto done = co_await qCoro(&waiter, &PortalRequestWaiter::done, timeouts.response);
        if (!done) {
            // Closing ends the request on the portal's side before noAnswer is reported.
            closeRequest(bus, requestPath);
            co_return PortalResponse{PortalResponse::Outcome::noAnswer, {}, {}};
        }
    }
    co_return waiter.response();
}
