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
    // answers; false when it did not come up. A server started again keeps its ports.
    bool start(const QStringList& extraArguments = {});
    void stop();
    // The app reaches the server by `host` (a name only a proxy can resolve, say) instead of its
    // loopback address, over https as it reaches every server but this machine's: in the app
    // configuration and in the origin its tokens are kept for. The server's certificate must
    // name that host.
    void setAppHost(const QString& host) { _appHost = host; }
    // How many requests for `path` (below the origin) the server has answered so far.
    int answeredRequests(const QString& path);
    // Pins the dictionary folder to where it is now, for a test that then moves this process's
    // own home and cache folders into a temporary home.
    static void pinDictionaryFolder();
    QUrl origin() const { return _origin; }
    // The same server over https.
    QUrl httpsOrigin() const { return _httpsOrigin; }
    // The API as the app reaches it.
    QUrl apiBase() const { return QUrl(appOrigin().toString() + QStringLiteral("/api")); }

    // A POST with a JSON body to `path` below the origin, with `bearer` as the access token
    // when given; the answer's body.
    QByteArray post(const QString& path, const QByteArray& json, const QString& bearer = {}) const;
    // A GET of `path` (with its query) below the origin, as post() does; the answer's body.
    QByteArray get(const QString& path, const QString& bearer = {}) const;
    // Writes an app configuration pointing at this server; gives its path. The release feed
    // comes from `feedOrigin` when given (the https origin, say).
    QString writeAppConfig(const QUrl& feedOrigin = QUrl()) const;
    // Signs the demo account in and leaves its tokens where the app picks them up (they move
    // to the credential store on first use), with the first-run guide marked as seen.
    bool signInDemoAccount() const;
    // Signs the demo account in and puts its tokens into `store`, for a test that builds the
    // app's wiring in its own process.
    bool signInDemoAccount(MemoryTokenStore& store) const;

    // The demo account's access and refresh tokens from a fresh sign-in.
    std::optional<std::pair<QString, QString>> demoAccountTokens() const;

private:
    QUrl appOrigin() const;

    const TempHome& _home;
    QProcess _process;
    QUrl _origin;
    QUrl _httpsOrigin;
    QString _appHost;
    QString _output;
};
