#pragma once

#include "temp_home.h"

#include <QProcess>
#include <QUrl>

#include <optional>
#include <utility>

class MemoryTokenStore;

// The real development server on a free loopback port, with its data in a temporary home,
// the demo account seeded and the development fault endpoints on.
class DevServerProcess {
public:
    explicit DevServerProcess(const TempHome& home);
    ~DevServerProcess();

    // Starts the server (with `extraArguments`, such as "--market US") and waits until it
    // answers; false when it did not come up.
    bool start(const QStringList& extraArguments = {});
    // Pins the dictionary folder to where it is now, for a test that then moves this process's
    // own home and cache folders into a temporary home.
    static void pinDictionaryFolder();
    QUrl origin() const { return _origin; }
    // The same server over https.
    QUrl httpsOrigin() const { return _httpsOrigin; }
    QUrl apiBase() const { return QUrl(_origin.toString() + QStringLiteral("/api")); }

    // A POST with a JSON body to `path` below the origin; the answer's body.
    QByteArray post(const QString& path, const QByteArray& json) const;
    // A GET of `path` (with its query) below the origin; the answer's body.
    QByteArray get(const QString& path) const;
    // Writes an app configuration pointing at this server; gives its path. The release feed
    // comes from `feedOrigin` when given (the https origin, say).
    QString writeAppConfig(const QUrl& feedOrigin = QUrl()) const;
    // Signs the demo account in and leaves its tokens where the app picks them up (they move
    // to the credential store on first use), with the first-run guide marked as seen.
    bool signInDemoAccount() const;
    // Signs the demo account in and puts its tokens into `store`, for a test that builds the
    // app's wiring in its own process.
    bool signInDemoAccount(MemoryTokenStore& store) const;

private:
    // The demo account's access and refresh tokens from a fresh sign-in.
    std::optional<std::pair<QString, QString>> demoAccountTokens() const;

    const TempHome& _home;
    QProcess _process;
    QUrl _origin;
    QUrl _httpsOrigin;
};
