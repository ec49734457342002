#pragma once

#include "app/single_instance_name.h"

#include <QLocalServer>
#include <QObject>
#include <QStringList>

// Keeps the program to one instance per user session. A second start hands its arguments to
// the first over a local socket (a named pipe on Windows) and ends.
class SingleInstanceGuard : public QObject {
    Q_OBJECT

public:
    static constexpr const char* name = "quelm_translator_client";

    explicit SingleInstanceGuard(QString serverName = perUserServerName(QString::fromLatin1(name)),
                                 QObject* parent = nullptr);

    enum class Start {
        forwarded, // another instance took the arguments; this one should end
        listening, // this is the instance; later starts reach it
        unguarded, // this is the instance, but later starts cannot reach it
    };

    // Hands the arguments to a running instance, or becomes the instance. Starts that happen
    // at the same moment take turns, so exactly one of them ends up listening.
    Start start(const QStringList& arguments);

    // The per-user file whose lock makes start() one start at a time.
    QString lockFilePath() const;

signals:
    // Arguments of a later start, delivered on the event loop.
    void argumentsReceived(const QStringList& arguments);

private:
    // True when another instance answered and took the arguments, as one UTF-8 JSON array.
    bool forwardToRunningInstance(const QStringList& arguments) const;
    // Starts listening for later starts; clears a socket left behind by a crashed instance.
    bool listen();
    void acceptConnection();

    QString _serverName;
    QLocalServer _server;
};
