#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that can be read through once. The network stack quietly sends a request a
// second time when the server closes the connection before answering; for a charged call that
// means paying twice for one press. Refusing to rewind makes such a resend fail instead, so
// the caller sees one failed request and the server saw exactly one. An empty body (a POST
// that sends nothing) is no exception: the server may act on, and charge for, it just the same.
class SendOnceBody : public QIODevice {
    Q_OBJECT

public:
    explicit SendOnceBody(QByteArray bytes, QObject* parent = nullptr);

    qint64 size() const override;
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray _bytes;
    bool _readFrom = false;
};
