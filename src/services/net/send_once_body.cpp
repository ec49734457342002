#include "services/net/send_once_body.h"

#include <algorithm>
#include <cstring>

SendOnceBody::SendOnceBody(QByteArray bytes, QObject* parent)
    : QIODevice(parent)
    , _bytes(std::move(bytes))
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 SendOnceBody::size() const
{
    return _bytes.size();
}

bool SendOnceBody::seek(qint64 pos)
{
    // Going back after bytes have left is a resend; the stack may position the body freely
    // before that. An empty body is never read: the request is whole once its head is out,
    // and the stack only rewinds it to send that head again.
    if ((_readFrom && pos < QIODevice::pos()) || _bytes.isEmpty())
        return false;
    return QIODevice::seek(pos);
}

qint64 SendOnceBody::readData(char* data, qint64 maxSize)
{
    const qint64 offset = pos();
    const qint64 count = std::min<qint64>(maxSize, _bytes.size() - offset);
    if (count <= 0)
        return 0;
    std::memcpy(data, _bytes.constData() + offset, static_cast<size_t>(count));
    _readFrom = true;
    return count;
}

qint64 SendOnceBody::writeData(const char*, qint64)
{
    return -1;
}
