/*
 * Implements the fake portal as a virtual D-Bus object on its own session-bus connection. start
 * registers the object tree and the portal's well-known name. handleMessage routes each incoming
 * call, and answer sends the reply and the Response signal that the test scripted. Close on a
 * Session or Request interface is accepted at any path, while other methods are accepted only at
 * the portal's object path. Calls are recorded in the public lists before requested is emitted, so
 * a test waiting on that signal already sees them.
 */
#include "fake_desktop_portal.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDateTime>

namespace {

constexpr auto service = "org.freedesktop.portal.Desktop";
constexpr auto objectPath = "/org/freedesktop/portal/desktop";
constexpr auto shortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";
constexpr auto screenshotInterface = "org.freedesktop.portal.Screenshot";
constexpr auto requestInterface = "org.freedesktop.portal.Request";
constexpr auto sessionInterface = "org.freedesktop.portal.Session";

// The caller's unique name as the portal writes it into object paths: ":1.42" gives "1_42".
QString senderPart(const QDBusMessage& call)
{
    return call.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
}

// Portal methods take their options dictionary as the last argument. A call with no arguments
// yields an empty map, so every option lookup then gives an empty string.
QVariantMap lastOptions(const QDBusMessage& call)
{
    return call.arguments().isEmpty() ? QVariantMap()
                                      : qdbus_cast<QVariantMap>(call.arguments().constLast());
}

} // namespace

FakeDesktopPortal::FakeDesktopPortal()
    : _connection(QDBusConnection::connectToBus(
          QDBusConnection::SessionBus,
          QStringLiteral("fake-desktop-portal-%1").arg(quintptr(this))))
{
    registerPortalShortcutTypes();
}

FakeDesktopPortal::~FakeDesktopPortal()
{
    stop();
}

bool FakeDesktopPortal::start()
{
    if (!_connection.isConnected()) {
        qWarning("No D-Bus session bus for the fake portal: %s",
                 qPrintable(_connection.lastError().message()));
        return false;
    }
    // SubPath also routes the session and request paths beneath the object path to handleMessage,
    // which is how their Close calls arrive. The object is registered before the name is taken.
    if (!_connection.registerVirtualObject(QLatin1String(objectPath), this,
                                           QDBusConnection::SubPath)
        || !_connection.registerService(QLatin1String(service))) {
        qWarning("The fake portal could not take its name: %s",
                 qPrintable(_connection.lastError().message()));
        return false;
    }
    return true;
}

void FakeDesktopPortal::stop()
{
    // Returns at once when the bus was never reached.
    if (!_connection.isConnected())
        return;
    _connection.unregisterService(QLatin1String(service));
    _connection.unregisterObject(QLatin1String(objectPath), QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(_connection.name());
}

void FakeDesktopPortal::activate(const QString& shortcutId)
{
    // With no granted session, value() gives an empty string, and the signal names an empty
    // session path.
    activate(sessions.value(sessions.size() - 1), shortcutId);
}

void FakeDesktopPortal::activate(const QString& session, const QString& shortcutId)
{
    // Activated goes out from the portal's path with the session handle, the shortcut id, the
    // current time in milliseconds and empty options.
    QDBusMessage signal = QDBusMessage::createSignal(
        QLatin1String(objectPath), QLatin1String(shortcutsInterface), QStringLiteral("Activated"));
    signal << QVariant::fromValue(QDBusObjectPath(session)) << shortcutId
           << qulonglong(QDateTime::currentMSecsSinceEpoch()) << QVariantMap();
    _connection.send(signal);
}

QString FakeDesktopPortal::introspect(const QString& path) const
{
    Q_UNUSED(path);
    // No introspection data is offered for any path.
    return {};
}

bool FakeDesktopPortal::handleMessage(const QDBusMessage& message,
                                      const QDBusConnection& connection)
{
    Q_UNUSED(connection);
    const QString interface = message.interface();
    const QString method = message.member();
    const QVariantList arguments = message.arguments();
    if (method == QLatin1String("Close")
        && (interface == QLatin1String(sessionInterface)
            || interface == QLatin1String(requestInterface))) {
        // Only session handles are recorded as closed; closing a request is just acknowledged.
        if (interface == QLatin1String(sessionInterface))
            closedSessions.append(message.path());
        _connection.send(message.createReply());
        emit requested(method);
        return true;
    }
    if (message.path() != QLatin1String(objectPath))
        return false;

    if (interface == QLatin1String(shortcutsInterface) && method == QLatin1String("CreateSession")) {
        const QString session =
            QStringLiteral("/org/freedesktop/portal/desktop/session/%1/%2")
                .arg(senderPart(message),
                     lastOptions(message).value(QStringLiteral("session_handle_token")).toString());
        // Only a granted session is recorded. On any other answer, answer() drops the results, so
        // the client never receives this handle.
        if (shortcutsAnswer == Answer::grant)
            sessions.append(session);
        answer(message, shortcutsAnswer, {{QStringLiteral("session_handle"), session}});
    } else if (interface == QLatin1String(shortcutsInterface)
               && method == QLatin1String("BindShortcuts") && arguments.size() == 4) {
        const Binding binding{arguments.at(0).value<QDBusObjectPath>().path(),
                              qdbus_cast<QList<PortalShortcut>>(arguments.at(1))};
        bindings.append(binding);
        answer(message, shortcutsAnswer,
               {{QStringLiteral("shortcuts"), QVariant::fromValue(binding.shortcuts)}});
    } else if (interface == QLatin1String(screenshotInterface)
               && method == QLatin1String("Screenshot")) {
        screenshotRequests.append(lastOptions(message));
        answer(message, screenshotAnswer, {{QStringLiteral("uri"), screenshotUri}});
    } else {
        // Returning false tells Qt's D-Bus layer that this object did not handle the message.
        return false;
    }
    emit requested(method);
    return true;
}

QString FakeDesktopPortal::requestPath(const QDBusMessage& call)
{
    const QString token = lastOptions(call).value(QStringLiteral("handle_token")).toString();
    // With ownRequestPaths set or no token given, the path comes from a counter, so the first
    // request gets ".../request/fake/1". Otherwise it is the path the client can predict: sender
    // ":1.42" with token "t1" gives ".../request/1_42/t1".
    if (ownRequestPaths || token.isEmpty())
        return QStringLiteral("/org/freedesktop/portal/desktop/request/fake/%1").arg(++_requests);
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
        .arg(senderPart(call), token);
}

void FakeDesktopPortal::answer(const QDBusMessage& call, Answer how, const QVariantMap& results)
{
    switch (how) {
    // Both error answers fail the call itself, so no request object or Response exists for them.
    case Answer::errorReply:
        _connection.send(call.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                               QStringLiteral("The portal broke")));
        return;
    case Answer::unsupported:
        _connection.send(call.createErrorReply(QDBusError::UnknownMethod,
                                               QStringLiteral("No such method")));
        return;
    default:
        break;
    }
    const QString path = requestPath(call);
    const QDBusMessage reply = call.createReply(QVariant::fromValue(QDBusObjectPath(path)));
    // The caller gets its request handle, but no Response ever follows.
    if (how == Answer::silence) {
        _connection.send(reply);
        return;
    }
    // grant maps to 0, decline to 1, and end, the only other answer reaching here, to 2.
    const uint code = how == Answer::grant ? 0 : how == Answer::decline ? 1 : 2;
    QDBusMessage response = QDBusMessage::createSignal(path, QLatin1String(requestInterface),
                                                       QStringLiteral("Response"));
    // Results travel only with a grant; decline and end carry an empty map.
    response << code << (how == Answer::grant ? results : QVariantMap());
    // Sending the Response first tests a client that must already watch the predicted request path
    // before the reply names it.
    if (respondBeforeReply) {
        _connection.send(response);
        _connection.send(reply);
    } else {
        _connection.send(reply);
        _connection.send(response);
    }
}
