#pragma once

#include "platform/global_hotkey_book.h"
#include "platform/global_hotkeys.h"
#include "platform/portal_request_wayland.h"

#include <QCoro/QCoroTask>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMap>
#include <QObject>

// Global hotkeys on Wayland, where no app may grab keys: the desktop portal's GlobalShortcuts
// service binds them in one session, with each hotkey as the trigger the user is offered first,
// and tells us when one is activated. Registrations are checked here at once and handed to the
// portal together on the next turn of the event loop, so swapping a hotkey is one rebind. What
// the portal refuses later goes to the late-failure report. When the portal leaves the bus the
// hotkeys are bound again once it is back.
class PortalGlobalHotkeys final : public QObject, public GlobalHotkeys {
    Q_OBJECT

public:
    explicit PortalGlobalHotkeys(QDBusConnection bus = QDBusConnection::sessionBus(),
                                 PortalTimeouts timeouts = {}, QObject* parent = nullptr);
    ~PortalGlobalHotkeys() override;

    std::optional<QString> registerHotKey(const HotKey& hotKey,
                                          std::function<void()> onPressed) override;
    std::optional<QString> unregisterHotKey(const QString& identifier) override;
    std::optional<QString> unregisterAll() override;
    void setLateFailureReport(std::function<void(const QString& message)> report) override;

private slots:
    // Activated(o session_handle, s shortcut_id, t timestamp, a{sv} options), read from the
    // message: the app's session bus refused a slot with those four typed arguments (the
    // connection failed without an error) where a test program's took it.
    void onActivated(const QDBusMessage& message);

private:
    void scheduleSync();
    QCoro::Task<> sync();
    // Brings the portal's bindings to the wanted ones; a failure is reported.
    QCoro::Task<> bindWanted();
    // False when the portal gave no session (reported).
    QCoro::Task<bool> createSession();
    void closeSession();
    void onPortalGone();
    void report(const QString& message);

    QDBusConnection _bus;
    PortalTimeouts _timeouts;
    GlobalHotkeyBook _book;
    // Trigger per identifier: what is wanted, and what the portal was last asked to bind.
    QMap<QString, QString> _wanted;
    QMap<QString, QString> _bound;
    QString _session;
    // Counts the times the portal left the bus: a request that was in flight then comes back to
    // state that is already reset.
    quint64 _portalLosses = 0;
    bool _syncScheduled = false;
    bool _syncing = false;
    bool _syncAgain = false;
    std::function<void(const QString&)> _report;
};
