/*
 * Implements the CONNECT-only proxy. _accept wraps each incoming client in a tunnel object that
 * owns the client socket, an upstream socket to the fixed target port, and a shared buffer. The
 * client's bytes are buffered until the request head is complete; a CONNECT head starts the
 * upstream connection, and anything else gets a 405 and is closed. Once upstream connects, the
 * proxy answers 200, forwards the buffered bytes and then copies data both ways.
 */
#include "tunnel_proxy.h"

#include <QTcpSocket>

#include <memory>

TunnelProxy::TunnelProxy(quint16 targetPort)
    : _targetPort(targetPort)
{
    // Connected once here, so a start() after stop() reuses the same connection.
    QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] { _accept(); });
}

bool TunnelProxy::start()
{
    if (!_server.listen(QHostAddress::LocalHost, _port))
        return false;
    // _port starts at 0, so the first listen takes any free port; keeping it makes a later start()
    // listen on the same one.
    _port = _server.serverPort();
    return true;
}

void TunnelProxy::stop()
{
    _server.close();
    // close() only stops listening; deleting the tunnel objects deletes both sockets of each,
    // cutting open tunnels.
    qDeleteAll(_tunnels.children());
}

QProcessEnvironment TunnelProxy::environment() const
{
    QProcessEnvironment environment;
    // Both variables point at the proxy, so https traffic arrives as CONNECT, the only method
    // served.
    const QString address = QStringLiteral("http://127.0.0.1:%1").arg(_port);
    environment.insert(QStringLiteral("http_proxy"), address);
    environment.insert(QStringLiteral("https_proxy"), address);
    return environment;
}

void TunnelProxy::_accept()
{
    // One signal may announce several clients, so the queue is drained.
    while (QTcpSocket* client = _server.nextPendingConnection()) {
        auto* tunnel = new QObject(&_tunnels);
        client->setParent(tunnel);
        auto* upstream = new QTcpSocket(tunnel);
        // The request head, then whatever the client sends before the tunnel stands.
        auto pending = std::make_shared<QByteArray>();
        const quint16 targetPort = _targetPort;

        QObject::connect(client, &QTcpSocket::readyRead, tunnel, [=] {
            if (upstream->state() == QAbstractSocket::ConnectedState) {
                upstream->write(client->readAll());
                return;
            }
            pending->append(client->readAll());
            const qsizetype headEnd = pending->indexOf("\r\n\r\n");
            // Acts once the blank line ending the head has arrived, and only once: after
            // connectToHost the state is no longer unconnected, so later chunks just gather in
            // pending.
            if (headEnd < 0 || upstream->state() != QAbstractSocket::UnconnectedState)
                return;
            if (!pending->startsWith("CONNECT ")) {
                client->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n"
                              "Connection: close\r\n\r\n");
                client->disconnectFromHost();
                return;
            }
            // For "CONNECT x:443 HTTP/1.1\r\n\r\nABC" the head and its four-byte terminator are
            // dropped, leaving ABC to forward; the requested host is ignored.
            pending->remove(0, headEnd + 4);
            upstream->connectToHost(QHostAddress::LocalHost, targetPort);
        });
        QObject::connect(upstream, &QTcpSocket::connected, tunnel, [=] {
            client->write("HTTP/1.1 200 Connection established\r\n\r\n");
            upstream->write(*pending);
            pending->clear();
        });
        QObject::connect(upstream, &QTcpSocket::readyRead, tunnel,
                         [=] { client->write(upstream->readAll()); });

        // Either side ending ends the other; the tunnel goes once both have.
        const auto end = [=] {
            client->disconnectFromHost();
            upstream->disconnectFromHost();
            // end runs from each side's signals, and only the call that finds both sockets
            // unconnected deletes the tunnel.
            if (client->state() == QAbstractSocket::UnconnectedState
                && upstream->state() == QAbstractSocket::UnconnectedState)
                tunnel->deleteLater();
        };
        QObject::connect(client, &QTcpSocket::disconnected, tunnel, end);
        QObject::connect(upstream, &QTcpSocket::disconnected, tunnel, end);
        QObject::connect(upstream, &QTcpSocket::errorOccurred, tunnel, end);
    }
}
