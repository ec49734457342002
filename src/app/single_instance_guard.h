#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

// Keeps the program to one instance per user session. A second start hands its arguments to
// the first over a local socket (a named pipe on Windows) and ends.
class SingleInstanceGuard : public QObject {
    Q_OBJECT

public:
    static constexpr const char* name = "quelm_translator_client";

    explicit SingleInstanceGuard(QString serverName = QString::fromLatin1(name),
                                 QObject* parent = nullptr);

    // True when another instance answered and took the arguments, as one UTF-8 JSON array.
    bool forwardToRunningInstance(const QStringList& arguments) const;
    // Starts listening for later starts; clears a socket left behind by a crashed instance.
    bool listen();

signals:
    // Arguments of a later start, delivered on the event loop.
    void argumentsReceived(const QStringList& arguments);

private:
    void acceptConnection();

    QString _serverName;
    QLocalServer _server;
};
