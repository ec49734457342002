#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QTcpServer>

// An HTTP proxy on a free loopback port that only opens tunnels (CONNECT, as for https), and
// opens each one to the same local port whatever name it is asked for: a name no resolver
// knows then reaches that server only through the proxy. It runs on the test's event loop.
class TunnelProxy {
public:
    explicit TunnelProxy(quint16 targetPort);

    // Listens; after stop(), on the same port again. False when the port cannot be had.
    bool start();
    // Refuses new connections and cuts the tunnels that are open.
    void stop();
    // The proxy settings the app finds in its environment.
    QProcessEnvironment environment() const;

private:
    void _accept();

    quint16 _targetPort;
    quint16 _port = 0;
    QTcpServer _server;
    QObject _tunnels; // one child per open tunnel, holding both of its sockets
};
