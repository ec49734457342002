#pragma once

#include <QCoro/QCoroTask>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>

// The desktop portal: the one D-Bus service through which a sandbox-friendly desktop (every
// Wayland compositor) lets an app ask for what it may not take itself.
inline constexpr auto portalService = "org.freedesktop.portal.Desktop";
inline constexpr auto portalPath = "/org/freedesktop/portal/desktop";

// How one portal request ended.
struct PortalResponse {
    enum class Outcome {
        answered,  // the portal's results are in `results`
        declined,  // the user cancelled or refused
        ended,     // the portal ended the request without results
        missing,   // no portal on the bus, or it lacks the interface
        callFailed, // the call itself failed; `error` says why
        noAnswer,  // no response within the time allowed
        vanished,  // the portal left the bus before it answered
    };

    Outcome outcome = Outcome::ended;
    QVariantMap results;
    QString error;
};

// How long a request may take: the call itself, then the response, which may wait for the user.
struct PortalTimeouts {
    std::chrono::milliseconds call = std::chrono::seconds(10);
    std::chrono::milliseconds response = std::chrono::minutes(3);
};

// Calls `method` of the portal's `interface` with `arguments` followed by `options`, and waits
// for the answer on the request object the call creates. The request's handle_token is added to
// `options`, and the answer is listened for before the call goes out, so a response that beats
// the call's reply is not lost; a portal that names another request object than the token
// implies is answered there. A request that times out is closed.
QCoro::Task<PortalResponse> callPortalRequest(QDBusConnection bus, QString interface,
                                              QString method, QVariantList arguments,
                                              QVariantMap options, PortalTimeouts timeouts);

// The request object path the portal derives from the caller's unique bus name and a token.
QString portalRequestPath(const QString& uniqueBusName, const QString& token);
// A token no earlier request of this process used.
QString newPortalToken();

// The message a user reads for a request that did not answer, naming what was asked for
// (`feature`, a catalogue text); empty for an answered or declined request.
QString portalFailureMessage(const PortalResponse& response, const QString& feature);

// Waits for the Response signal of one request object, or for the portal to leave the bus. It
// hears the portal's responses on every path from the start, so an answer that arrives before
// its path is known is kept until it is.
class PortalRequestWaiter : public QObject {
    Q_OBJECT

public:
    explicit PortalRequestWaiter(QDBusConnection bus);

    // The response on `requestPath` is the one waited for.
    void acceptAt(const QString& requestPath);
    bool finished() const { return _finished; }
    const PortalResponse& response() const { return _response; }

signals:
    void done();

private slots:
    void onResponse(uint code, const QVariantMap& results, const QDBusMessage& message);

private:
    void finish(PortalResponse response);

    QDBusConnection _bus;
    QStringList _acceptedPaths;
    QMap<QString, PortalResponse> _unclaimed;
    bool _finished = false;
    PortalResponse _response;
};
