/*
 * Provides system-wide hotkeys through the desktop's GlobalShortcuts portal over D-Bus.
 * registerHotKey and unregisterHotKey only update the book and _wanted (identifier to trigger) and
 * schedule a sync. The sync creates a portal session when there is none and binds the whole
 * _wanted map at once, recording in _bound what the portal accepted. Activated signals for our
 * session reach the book's callbacks. Losing the portal clears the session and bumps
 * _portalLosses, so answers from before the loss are dropped, and a returning portal triggers a
 * new sync.
 */
#include "platform/global_hotkeys_wayland.h"

#include "core/async.h"
#include "core/log.h"
#include "hotkeys/hotkey_prefs.h"
#include "l10n/app_localizations.h"
#include "platform/hid_key_codes.h"
#include "platform/portal_shortcut_wayland.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QPointer>
#include <QTimer>

namespace {

constexpr auto shortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";
constexpr auto sessionInterface = "org.freedesktop.portal.Session";

// These descriptions go to the portal with each shortcut; an identifier without its own text is
// sent as it is.
QString shortcutDescription(const QString& identifier)
{
    const auto& texts = AppLocalizations::forMarket();
    if (identifier == QLatin1String(screenshotHotKeyIdentifier))
        return texts.screenshotShortcutDescription();
    if (identifier == QLatin1String(clipboardHotKeyIdentifier))
        return texts.clipboardShortcutDescription();
    return identifier;
}

// The portal documents the handle as a string; some send it as an object path.
QString sessionHandle(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

// Each shortcut carries only a preferred trigger; the portal decides the binding it actually
// makes.
QList<PortalShortcut> shortcutsFor(const QMap<QString, QString>& triggers)
{
    QList<PortalShortcut> shortcuts;
    for (auto it = triggers.begin(); it != triggers.end(); ++it) {
        shortcuts.append({it.key(),
                          {{QStringLiteral("description"), shortcutDescription(it.key())},
                           {QStringLiteral("preferred_trigger"), it.value()}}});
    }
    return shortcuts;
}

// The requests are built outside the coroutines that await them: GCC 12 cannot keep an
// initializer list's array in a coroutine frame.
QCoro::Task<PortalResponse> requestSession(QDBusConnection bus, PortalTimeouts timeouts)
{
    const QVariantMap options{{QStringLiteral("session_handle_token"), newPortalToken()}};
    return callPortalRequest(std::move(bus), QLatin1String(shortcutsInterface),
                             QStringLiteral("CreateSession"), {}, options, timeouts);
}

QCoro::Task<PortalResponse> requestBinding(QDBusConnection bus, const QString& session,
                                           const QMap<QString, QString>& triggers,
                                           PortalTimeouts timeouts)
{
    const QVariantList arguments{QVariant::fromValue(QDBusObjectPath(session)),
                                 QVariant::fromValue(shortcutsFor(triggers)), QString()};
    return callPortalRequest(std::move(bus), QLatin1String(shortcutsInterface),
                             QStringLiteral("BindShortcuts"), arguments, {}, timeouts);
}

QString failureMessage(const PortalResponse& response)
{
    const auto& texts = AppLocalizations::forMarket();
    // A user who declines gets a text of its own; every other outcome becomes a hotkeys-off text
    // carrying the portal's failure detail.
    if (response.outcome == PortalResponse::Outcome::declined)
        return texts.shortcutsDeclined();
    return texts.hotkeysOff(portalFailureMessage(response, texts.globalShortcutsFeature()));
}

} // namespace

PortalGlobalHotkeys::PortalGlobalHotkeys(QDBusConnection bus, PortalTimeouts timeouts,
                                         QObject* parent)
    : QObject(parent)
    , _bus(std::move(bus))
    , _timeouts(timeouts)
{
    registerPortalShortcutTypes();
    // Not filtered by sender, as the requests' responses are not (see PortalRequestWaiter);
    // only our session's activations count.
    _bus.connect(QString(), QLatin1String(portalPath),
                 QLatin1String(shortcutsInterface), QStringLiteral("Activated"), this,
                 SLOT(onActivated(QDBusMessage)));
    auto* watcher = new QDBusServiceWatcher(
        QLatin1String(portalService), _bus,
        QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
        this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            &PortalGlobalHotkeys::onPortalGone);
    // A portal that comes back (restarted by the desktop) knows nothing of our session.
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this,
            &PortalGlobalHotkeys::scheduleSync);
}

PortalGlobalHotkeys::~PortalGlobalHotkeys()
{
    closeSession();
}

std::optional<QString> PortalGlobalHotkeys::registerHotKey(const HotKey& hotKey,
                                                           std::function<void()> onPressed)
{
    // A modifier set that has no X11 mask is refused with the lock-modifier error.
    if (!x11ModifierMask(hotKey.modifiers))
        return lockModifierHotkeyError();
    const auto trigger = portalTrigger(hotKey);
    if (!trigger)
        return unusableKeyHotkeyError(hotKey.usageCode);
    if (const auto conflict = _book.conflictWith(hotKey))
        return conflict;
    _book.add(hotKey, std::move(onPressed));
    // Success is returned before the portal has answered; a later refusal reaches the caller only
    // through the late-failure report.
    _wanted.insert(hotKey.identifier, *trigger);
    scheduleSync();
    return std::nullopt;
}

std::optional<QString> PortalGlobalHotkeys::unregisterHotKey(const QString& identifier)
{
    // An identifier that is not held causes no error and no sync.
    if (!_book.contains(identifier))
        return std::nullopt;
    _book.remove(identifier);
    _wanted.remove(identifier);
    scheduleSync();
    return std::nullopt;
}

std::optional<QString> PortalGlobalHotkeys::unregisterAll()
{
    // Each unregister only schedules a sync, so they all collapse into one; with _wanted empty,
    // that sync closes the session.
    return _book.releaseEach(
        [this](const QString& identifier) { return unregisterHotKey(identifier); });
}

void PortalGlobalHotkeys::setLateFailureReport(std::function<void(const QString&)> report)
{
    _report = std::move(report);
}

void PortalGlobalHotkeys::onActivated(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    // An activation carries the session handle, then the shortcut identifier. It is ignored with
    // no session, too few arguments or another program's session.
    if (_session.isEmpty() || arguments.size() < 2
        || sessionHandle(arguments.at(0)) != _session)
        return;
    _book.deliverPress(arguments.at(1).toString(), this);
}

void PortalGlobalHotkeys::scheduleSync()
{
    // Every change of one event-loop turn (a swap releases one hotkey and holds another) goes
    // to the portal as one binding.
    if (_syncScheduled)
        return;
    _syncScheduled = true;
    // Example: unregistering A and then registering B in one turn sets the flag once. The timer
    // fires once, and the sync binds {B} without ever sending a map with neither.
    QTimer::singleShot(0, this, [this] {
        _syncScheduled = false;
        // A sync is already awaiting the portal, so instead of a second one running beside it, the
        // running loop is told to bind again with the newer _wanted.
        if (_syncing) {
            _syncAgain = true;
            return;
        }
        fireAndForget(sync(), QStringLiteral("Global shortcut binding failed: "));
    });
}

QCoro::Task<> PortalGlobalHotkeys::sync()
{
    QPointer self = this;
    _syncing = true;
    // The loop repeats while changes arrived during an await, so the latest _wanted is bound
    // before _syncing is cleared.
    do {
        _syncAgain = false;
        co_await bindWanted();
        if (!self)
            co_return;
    } while (_syncAgain);
    _syncing = false;
}

QCoro::Task<> PortalGlobalHotkeys::bindWanted()
{
    QPointer self = this;
    if (_wanted.isEmpty()) {
        closeSession();
        co_return;
    }
    // Nothing is sent when a session exists and the portal already holds exactly this map.
    if (!_session.isEmpty() && _wanted == _bound)
        co_return;
    // If the portal disappears during an await, onPortalGone raises _portalLosses, and an answer
    // that belongs to the dead session is ignored.
    const quint64 losses = _portalLosses;
    if (_session.isEmpty()) {
        // Awaited into a named value: GCC 12 leaks a task awaited inside a larger expression.
        const bool created = co_await createSession();
        if (!created || !self)
            co_return;
    }
    // The map is copied before the await so that _bound records what was actually sent, even if
    // _wanted changes meanwhile; the sync loop then binds the newer map.
    const QMap<QString, QString> wanted = _wanted;
    const PortalResponse bound = co_await requestBinding(_bus, _session, wanted, _timeouts);
    if (!self || losses != _portalLosses)
        co_return;
    if (bound.outcome != PortalResponse::Outcome::answered) {
        // After a refusal _bound is empty, so the next sync sends the full map again even if it
        // has not changed.
        _bound.clear();
        report(failureMessage(bound));
        co_return;
    }
    _bound = wanted;
}

QCoro::Task<bool> PortalGlobalHotkeys::createSession()
{
    QPointer self = this;
    const quint64 losses = _portalLosses;
    const PortalResponse created = co_await requestSession(_bus, _timeouts);
    if (!self || losses != _portalLosses)
        co_return false;
    if (created.outcome != PortalResponse::Outcome::answered) {
        report(failureMessage(created));
        co_return false;
    }
    // The handle may come as a string or as an object path.
    _session = sessionHandle(created.results.value(QStringLiteral("session_handle")));
    if (_session.isEmpty()) {
        report(failureMessage({PortalResponse::Outcome::callFailed, {},
                               QStringLiteral("no session in the answer")}));
        co_return false;
    }
    // A new session has nothing bound yet, so the binding that follows is always sent.
    _bound.clear();
    co_return true;
}

void PortalGlobalHotkeys::closeSession()
{
    if (_session.isEmpty())
        return;
    // Close is sent without waiting for an answer; the local session state is cleared at once
    // either way.
    _bus.asyncCall(QDBusMessage::createMethodCall(QLatin1String(portalService), _session,
                                                  QLatin1String(sessionInterface),
                                                  QStringLiteral("Close")));
    _session.clear();
    _bound.clear();
}

void PortalGlobalHotkeys::onPortalGone()
{
    // The portal's sessions die with it, also one whose answer is still on its way to us.
    ++_portalLosses;
    // No Close is sent, because the portal is gone. _wanted is kept so the sync scheduled when the
    // portal registers again binds it into a new session.
    _session.clear();
    _bound.clear();
    if (!_wanted.isEmpty()) {
        const auto& texts = AppLocalizations::forMarket();
        // The user is told only when hotkeys were wanted.
        report(texts.hotkeysOff(texts.portalStopped(texts.globalShortcutsFeature())));
    }
}

void PortalGlobalHotkeys::report(const QString& message)
{
    debugLog(QStringLiteral("Global shortcuts: ") + message);
    // Every message is logged; the late-failure report gets it only when one has been set.
    if (_report)
        _report(message);
}
