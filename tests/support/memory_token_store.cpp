#include "memory_token_store.h"

QCoro::Task<std::optional<QString>> MemoryTokenStore::read(QString key)
{
    co_return value(key);
}

QCoro::Task<> MemoryTokenStore::write(QString key, QString value)
{
    if (_unavailableReason)
        throw TokenStoreError(*_unavailableReason);
    _values.insert(key, value);
    co_return;
}

QCoro::Task<> MemoryTokenStore::remove(QString key)
{
    _values.remove(key);
    co_return;
}

QCoro::Task<std::optional<QString>> MemoryTokenStore::unavailableReason()
{
    co_return _unavailableReason;
}

std::optional<QString> MemoryTokenStore::value(const QString& key) const
{
    const auto it = _values.constFind(key);
    if (it == _values.constEnd())
        return std::nullopt;
    return *it;
}
