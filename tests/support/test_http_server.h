#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

class QTcpSocket;

// A real HTTP/1.1 server on 127.0.0.1 (a free port) inside the test process, on the test's
// event loop. Tests script an answer per method and path, may delay it or cut the connection,
// and read back every request that arrived.
//
//   TestHttpServer server;
//   server.answer("GET", "/system/config", TestHttpServer::json(R"({"code":200})"));
//   server.answerOnce("POST", "/auth/refresh", TestHttpServer::json("{}", 401));
//   ... server.requests("POST", "/auth/refresh").size() ...
class TestHttpServer : public QObject {
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QString path;
        QString query;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;

        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    };

    enum class Cut {
        none,
        beforeAnswer, // close the connection without answering
        midBody,      // send the head and half the body, then close
    };

    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        std::chrono::milliseconds delay{0};
        Cut cut = Cut::none;
        QList<std::pair<QByteArray, QByteArray>> headers = {}; // besides type and length

        Answer delayedBy(std::chrono::milliseconds by) const;
        Answer cutAt(Cut where) const;
        Answer withHeader(const QByteArray& name, const QByteArray& value) const;
    };

    using Handler = std::function<Answer(const Request&)>;

    static Answer json(const QByteArray& body, int status = 200);
    static Answer text(const QByteArray& body, int status = 200);

    explicit TestHttpServer(QObject* parent = nullptr);

    // "http://127.0.0.1:<port>" followed by `basePath`.
    QUrl url(const QString& basePath = QString()) const;

    // The answer to every later request to method + path (the path without its query).
    void answer(const QByteArray& method, const QString& path, Answer answer);
    // Decides per request; replaces a fixed answer.
    void handle(const QByteArray& method, const QString& path, Handler handler);
    // Answers the next matching request only; queued answers come before the lasting one.
    void answerOnce(const QByteArray& method, const QString& path, Answer answer);

    const QList<Request>& requests() const { return _requests; }
    QList<Request> requests(const QByteArray& method, const QString& path) const;

signals:
    void requestReceived();

private:
    struct Connection;

    void _accept();
    void _process(QTcpSocket* socket, std::shared_ptr<Connection> connection);
    Answer _answerFor(const Request& request);
    void _send(QTcpSocket* socket, const Answer& answer);

    QTcpServer _server;
    QHash<QString, Handler> _handlers;
    QHash<QString, QList<Answer>> _queued;
    QList<Request> _requests;
};

Q_DECLARE_METATYPE(TestHttpServer::Answer)
