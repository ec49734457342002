/*
 * Wraps another token store so that every key carries this server's origin, and keeps a list of
 * unconfirmed removals in the preferences. read checks that list first and retries a pending
 * removal; otherwise it reads the scoped key and, when allowed, moves an unscoped value over to
 * the scoped name. write clears a key's mark only after the inner write succeeds. remove sets the
 * mark before removing and clears it only once the inner store confirms.
 */
#include "services/auth/scoped_token_store.h"

#include "core/log.h"

#include <QPointer>
#include <QSettings>

ScopedTokenStore::ScopedTokenStore(TokenStore& inner, std::unique_ptr<QSettings> preferences,
                                   QString origin, bool adoptUnscoped, QObject* parent)
    : QObject(parent)
    , _inner(inner)
    , _preferences(std::move(preferences))
    , _origin(std::move(origin))
    , _takesOverUnscoped(adoptUnscoped)
{
}

ScopedTokenStore::~ScopedTokenStore() = default;

QString ScopedTokenStore::scopedKey(const QString& key, const QString& origin)
{
    return key + QLatin1Char('@') + origin;
}

QCoro::Task<std::optional<QString>> ScopedTokenStore::read(QString key)
{
    // Members are copied into locals before each co_await, and `self` is checked afterwards,
    // because the store may be destroyed while a task is suspended.
    QPointer self = this;
    TokenStore& inner = _inner;
    const QString scoped = scopedKey(key, _origin);
    // A pending removal is retried before anything is read, and the key reads as absent whether or
    // not the retry succeeds.
    if (_isUnconfirmedRemoval(scoped)) {
        const bool removed = co_await remove(key);
        if (self && removed)
            debugLog(QStringLiteral("Token store: an earlier removal of ") + key
                     + QStringLiteral(" went through"));
        co_return std::nullopt;
    }
    std::optional<QString> stored = co_await inner.read(scoped);
    // A value under the scoped name wins. Adoption is skipped when the store was destroyed during
    // the read, or when unscoped keys belong to another server.
    if (stored || !self || !_takesOverUnscoped)
        co_return stored;
    std::optional<QString> adopted = co_await _adoptUnscoped(key, scoped);
    co_return adopted;
}

QCoro::Task<std::optional<QString>> ScopedTokenStore::_adoptUnscoped(QString key, QString scoped)
{
    TokenStore& inner = _inner;
    const std::optional<QString> unscoped = co_await inner.read(key);
    if (!unscoped)
        co_return unscoped;
    try {
        // The write comes before the remove, so a refused write leaves the old value where it was.
        // The unscoped value is returned even when the move fails.
        co_await inner.write(scoped, *unscoped);
        co_await inner.remove(key);
    } catch (const TokenStoreError& error) {
        // Still usable as it is; the move is tried again next time.
        debugLog(QStringLiteral("Token store: keeping ") + key
                 + QStringLiteral(" under its old name: ") + error.message());
    }
    co_return unscoped;
}

QCoro::Task<> ScopedTokenStore::write(QString key, QString value)
{
    QPointer self = this;
    const QString scoped = scopedKey(key, _origin);
    // If this write throws, the mark below is left as it was.
    co_await _inner.write(scoped, std::move(value));
    // A new value replaces whatever a failed removal left behind.
    if (self)
        _setUnconfirmedRemoval(scoped, false);
}

QCoro::Task<bool> ScopedTokenStore::remove(QString key)
{
    QPointer self = this;
    TokenStore& inner = _inner;
    const QString scoped = scopedKey(key, _origin);
    const bool adoptUnscoped = _takesOverUnscoped;
    // Marked first: should the removal never answer, the key still reads as gone.
    _setUnconfirmedRemoval(scoped, true);
    bool removed = co_await inner.remove(scoped);
    if (adoptUnscoped) {
        // The unscoped name is removed even when the scoped removal failed. The result is true
        // only when both are gone, and otherwise the mark stays so the next read retries.
        const bool removedUnscoped = co_await inner.remove(key);
        removed = removedUnscoped && removed;
    }
    if (self && removed)
        _setUnconfirmedRemoval(scoped, false);
    co_return removed;
}

QCoro::Task<std::optional<QString>> ScopedTokenStore::unavailableReason()
{
    return _inner.unavailableReason();
}

void ScopedTokenStore::holdUntil(QFuture<void> ready)
{
    _inner.holdUntil(std::move(ready));
}

bool ScopedTokenStore::_isUnconfirmedRemoval(const QString& scoped) const
{
    return _preferences->value(QString::fromLatin1(unconfirmedRemovalsKey))
        .toStringList()
        .contains(scoped);
}

void ScopedTokenStore::_setUnconfirmedRemoval(const QString& scoped, bool unconfirmed)
{
    const QString listKey = QString::fromLatin1(unconfirmedRemovalsKey);
    QStringList keys = _preferences->value(listKey).toStringList();
    // Nothing is written or synced when the key is already in the requested state.
    if (keys.contains(scoped) == unconfirmed)
        return;
    if (unconfirmed)
        keys.append(scoped);
    else
        keys.removeAll(scoped);
    if (keys.isEmpty())
        _preferences->remove(listKey);
    else
        _preferences->setValue(listKey, keys);
    // Synced at once so that a mark survives the program ending before the next start.
    _preferences->sync();
}
