#pragma once

#include "platform/portal_shortcut_wayland.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QList>
#include <QStringList>
#include <QVariantMap>

// A desktop portal the test controls, on a connection of its own to the session bus: it owns
// the portal's name, answers GlobalShortcuts and Screenshot requests as the test scripts them,
// records what it was asked, and plays the user pressing a bound shortcut.
class FakeDesktopPortal final : public QDBusVirtualObject {
    Q_OBJECT

public:
    // How a request is answered.
    enum class Answer {
        grant,       // Response 0 with results
        decline,     // Response 1: the user said no
        end,         // Response 2: the portal gave up
        errorReply,  // the call fails with a portal error
        unsupported, // the call fails as an unknown method would
        silence,     // the request object is made, but no Response ever comes
    };

    struct Binding {
        QString session;
        QList<PortalShortcut> shortcuts;
    };

    FakeDesktopPortal();
    ~FakeDesktopPortal() override;

    // Owns the portal's name; false (with a warning) when the bus or the name is not to be had.
    bool start();
    // Leaves the bus at once, as a portal that crashes does.
    void stop();

    // The user presses the shortcut `shortcutId` of the latest session (or of `session`).
    void activate(const QString& shortcutId);
    void activate(const QString& session, const QString& shortcutId);

    Answer shortcutsAnswer = Answer::grant;
    Answer screenshotAnswer = Answer::grant;
    // What a granted screenshot names as its file.
    QString screenshotUri;
    // Answers on request objects of its own choosing, as portals before handle_token did.
    bool ownRequestPaths = false;
    // Sends the Response before the call's reply, which a client must not miss.
    bool respondBeforeReply = false;

    QStringList sessions;
    QStringList closedSessions;
    QList<Binding> bindings;
    QList<QVariantMap> screenshotRequests;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

signals:
    // A request arrived (after it was recorded), named by its method.
    void requested(const QString& method);

private:
    void answer(const QDBusMessage& call, Answer how, const QVariantMap& results);
    QString requestPath(const QDBusMessage& call);
    QDBusConnection _connection;
    int _requests = 0;
};
