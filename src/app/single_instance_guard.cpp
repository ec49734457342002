#include "app/single_instance_guard.h"

#include "core/json.h"
#include "core/log.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr int connectTimeoutMs = 500;
constexpr int writeTimeoutMs = 2000;
// A start's arguments are small; anything larger is not one of ours.
constexpr qint64 maxMessageBytes = 64 * 1024;
// A peer that keeps the connection open this long is cut off.
constexpr int messageTimeoutMs = 5000;
// Another start holds the decision for a moment only; one that holds it longer has hung.
constexpr int decisionWaitMs = 5000;

std::optional<QStringList> decodeArguments(const QByteArray& message)
{
    const Json document = parseJsonLenient(message);
    if (!document.is_array())
        return std::nullopt;
    QStringList arguments;
    for (const auto& element : document)
        arguments << jsonTextForm(element);
    return arguments;
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(QString serverName, QObject* parent)
    : QObject(parent)
    , _serverName(std::move(serverName))
{
    // Only this user's processes may hand us arguments.
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::acceptConnection);
}

QString SingleInstanceGuard::lockFilePath() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(_serverName + QStringLiteral(".lock"));
}

SingleInstanceGuard::Start SingleInstanceGuard::start(const QStringList& arguments)
{
    // Without the lock, two starts could both find nobody answering, and the later one would
    // remove the earlier one's socket while taking the name.
    QLockFile decision(lockFilePath());
    if (!decision.tryLock(decisionWaitMs))
        debugLog(QStringLiteral("Single-instance lock not taken: ") + lockFilePath());
    if (forwardToRunningInstance(arguments))
        return Start::forwarded;
    return listen() ? Start::listening : Start::unguarded;
}

bool SingleInstanceGuard::forwardToRunningInstance(const QStringList& arguments) const
{
    QLocalSocket socket;
    socket.connectToServer(_serverName);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    Json message = Json::array();
    for (const QString& argument : arguments)
        message.push_back(argument.toStdString());
    socket.write(QByteArray::fromStdString(message.dump()));
    socket.waitForBytesWritten(writeTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(writeTimeoutMs);
    return true;
}

bool SingleInstanceGuard::listen()
{
    if (_server.listen(_serverName))
        return true;
    // Nobody answered forwardToRunningInstance(), so a socket that is still there is stale.
    QLocalServer::removeServer(_serverName);
    return _server.listen(_serverName);
}

void SingleInstanceGuard::acceptConnection()
{
    while (QLocalSocket* socket = _server.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        QTimer::singleShot(messageTimeoutMs, socket, &QLocalSocket::abort);
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > maxMessageBytes) {
                debugLog(QStringLiteral("Ignored an oversized message from a second start"));
                buffer->clear();
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            socket->deleteLater();
            if (auto arguments = decodeArguments(*buffer))
                emit argumentsReceived(*arguments);
        });
    }
}
