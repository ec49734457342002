/*
 * Serves HTTP/1.1 over loopback. Each connection's bytes are buffered until a full request is
 * there; the request is recorded and announced, and its answer is chosen with one-shot queued
 * answers first, then handlers, then a 404. The answer is sent after its delay. A connection
 * answers one request at a time, and later requests already in its buffer wait until the earlier
 * answer has been sent.
 */
#include "test_http_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// For example "get" and "/api/x" give "GET /api/x", so a method's case does not matter when
// scripting.
QString routeKey(const QByteArray& method, const QString& path)
{
    return QString::fromLatin1(method.toUpper()) + QLatin1Char(' ') + path;
}

// Any status not listed gets "Status", while the number itself still goes into the status line.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Parses one complete request from the front of `buffer` and removes it. False while more
// bytes are needed.
bool takeRequest(QByteArray& buffer, TestHttpServer::Request& request)
{
    // Nothing is parsed until the blank line that ends the head has arrived.
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    // Splitting on '\n' leaves '\r' at the end of each line; trimmed() removes it.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.constFirst().trimmed().split(' ');
    // Reset first, because an incomplete body makes this function run again on the same head
    // later.
    request = {};
    request.method = requestLine.value(0);
    const QByteArray target = requestLine.value(1);
    // For example "/api/x?page=2" gives path "/api/x" and query "page=2"; the path is what routing
    // matches.
    const qsizetype queryStart = target.indexOf('?');
    request.path = QString::fromUtf8(queryStart < 0 ? target : target.left(queryStart));
    request.query = queryStart < 0 ? QString() : QString::fromUtf8(target.mid(queryStart + 1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Lines with no colon, or with an empty name, are skipped.
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                   lines.at(i).mid(colon + 1).trimmed());
    }
    // With no Content-Length header the body is empty.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // For example, if the head ends at offset 100, the body starts at 104; with a length of 10,
    // the request takes 114 bytes.
    const qsizetype total = headEnd + 4 + length;
    if (buffer.size() < total)
        return false;
    request.body = buffer.mid(headEnd + 4, length);
    // Only this request's bytes are removed, so a following pipelined request stays in the buffer.
    buffer.remove(0, total);
    return true;
}

} // namespace

// Shared by the socket's readyRead handler and the answer timer, so it lives as long as either
// needs it.
struct TestHttpServer::Connection {
    QByteArray buffer;
    bool answering = false;
};

// Each of these modifiers returns a changed copy and leaves the original alone, so they can be
// chained.
TestHttpServer::Answer TestHttpServer::Answer::delayedBy(std::chrono::milliseconds by) const
{
    Answer delayed = *this;
    delayed.delay = by;
    return delayed;
}

TestHttpServer::Answer TestHttpServer::Answer::cutAt(Cut where) const
{
    Answer cut = *this;
    cut.cut = where;
    return cut;
}

TestHttpServer::Answer TestHttpServer::Answer::withHeader(const QByteArray& name,
                                                          const QByteArray& value) const
{
    Answer extended = *this;
    extended.headers.append({name, value});
    return extended;
}

TestHttpServer::Answer TestHttpServer::json(const QByteArray& body, int status)
{
    return Answer{status, body, "application/json"};
}

TestHttpServer::Answer TestHttpServer::text(const QByteArray& body, int status)
{
    return Answer{status, body, "text/plain; charset=utf-8"};
}

// Port 0 lets the system pick a free port; if listening fails, the whole test process aborts.
TestHttpServer::TestHttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&_server, &QTcpServer::newConnection, this, &TestHttpServer::_accept);
    if (!_server.listen(QHostAddress::LocalHost, 0))
        qFatal("TestHttpServer: cannot listen: %s", qPrintable(_server.errorString()));
}

QUrl TestHttpServer::url(const QString& basePath) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_server.serverPort()).arg(basePath));
}

void TestHttpServer::answer(const QByteArray& method, const QString& path, Answer answer)
{
    handle(method, path, [answer](const Request&) { return answer; });
}

void TestHttpServer::handle(const QByteArray& method, const QString& path, Handler handler)
{
    _handlers.insert(routeKey(method, path), std::move(handler));
}

void TestHttpServer::answerOnce(const QByteArray& method, const QString& path, Answer answer)
{
    // Answers queued for the same key are used first in, first out.
    _queued[routeKey(method, path)].append(std::move(answer));
}

QList<TestHttpServer::Request> TestHttpServer::requests(const QByteArray& method,
                                                        const QString& path) const
{
    QList<Request> matching;
    for (const Request& request : _requests) {
        // Matches the path exactly; the query is not part of it.
        if (request.method == method.toUpper() && request.path == path)
            matching.append(request);
    }
    return matching;
}

void TestHttpServer::_accept()
{
    // Drains every pending connection at once. A socket deletes itself after it disconnects.
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        auto connection = std::make_shared<Connection>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] {
            connection->buffer += socket->readAll();
            // While an answer is pending, new bytes are only buffered; the timer callback picks
            // them up after sending.
            if (!connection->answering)
                _process(socket, connection);
        });
    }
}

void TestHttpServer::_process(QTcpSocket* socket, std::shared_ptr<Connection> connection)
{
    Request request;
    if (!takeRequest(connection->buffer, request))
        return;
    // Recorded and announced before the answer is chosen, so a handler or listener already finds
    // it in requests().
    _requests.append(request);
    emit requestReceived();

    const Answer answer = _answerFor(request);
    connection->answering = true;
    // The socket may be deleted during the delay.
    QPointer<QTcpSocket> guard = socket;
    // Even a zero delay sends the answer on a later turn of the event loop.
    QTimer::singleShot(answer.delay, this, [this, guard, connection, answer] {
        if (!guard)
            return;
        _send(guard, answer);
        connection->answering = false;
        // _send() may have aborted or closed the socket, so the next buffered request is served
        // only while it is still connected.
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            _process(guard, connection);
    });
}

TestHttpServer::Answer TestHttpServer::_answerFor(const Request& request)
{
    const QString key = routeKey(request.method, request.path);
    // A list emptied by takeFirst() stays in the hash, but isEmpty() lets the lookup fall through
    // to the handler.
    if (auto queued = _queued.find(key); queued != _queued.end() && !queued->isEmpty())
        return queued->takeFirst();
    if (const auto handler = _handlers.constFind(key); handler != _handlers.constEnd())
        return (*handler)(request);
    return json(R"({"code":404,"message":"not scripted"})", 404);
}

void TestHttpServer::_send(QTcpSocket* socket, const Answer& answer)
{
    // No bytes are written before the abort.
    if (answer.cut == Cut::beforeAnswer) {
        socket->abort();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' '
        + reasonPhrase(answer.status) + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    for (const auto& [name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    // The full body length is declared even for midBody, so the client gets fewer bytes than
    // announced: a 10-byte body sends 5.
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n";
    if (answer.cut == Cut::midBody) {
        socket->write(head + answer.body.left(answer.body.size() / 2));
        // disconnectFromHost() waits for pending writes to go out before closing, so the partial
        // body still arrives.
        socket->disconnectFromHost();
        return;
    }
    socket->write(head + answer.body);
}
