/*
 * An in-memory token store that a test can make unavailable, or make refuse writes to chosen keys
 * or refuse all removals. Reads always return the stored value, even while the store reports
 * itself unavailable.
 */
#include "memory_token_store.h"

QCoro::Task<std::optional<QString>> MemoryTokenStore::read(QString key)
{
    co_return value(key);
}

QCoro::Task<> MemoryTokenStore::write(QString key, QString value)
{
    // Unavailability is checked before a per-key refusal. A failed write leaves the earlier value
    // in place.
    if (_unavailableReason)
        throw TokenStoreError(*_unavailableReason);
    if (_refusedWrites.contains(key))
        throw TokenStoreError(QStringLiteral("locked"));
    _values.insert(key, value);
    co_return;
}

QCoro::Task<bool> MemoryTokenStore::remove(QString key)
{
    // A refused removal reports false and keeps the value, while removing a key that is absent
    // still reports true.
    if (_refuseRemovals)
        co_return false;
    _values.remove(key);
    co_return true;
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
