#pragma once

#include "services/auth/token_store.h"

#include <QHash>
#include <QSet>

// Tokens in memory, for tests. It answers at once, like a warm credential store, and can be
// made unavailable to test how sign-in reacts.
class MemoryTokenStore : public TokenStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;
    QCoro::Task<std::optional<QString>> unavailableReason() override;

    // Synchronous access for arranging and checking a test.
    std::optional<QString> value(const QString& key) const;
    void set(const QString& key, const QString& value) { _values.insert(key, value); }
    void erase(const QString& key) { _values.remove(key); }
    void makeUnavailable(const QString& reason) { _unavailableReason = reason; }
    // Removals answer "not removed" and leave the values, like a locked credential store.
    void refuseRemovals(bool refuse) { _refuseRemovals = refuse; }
    // Writes of this key fail as if the credential store were locked.
    void refuseWritesOf(const QString& key) { _refusedWrites.insert(key); }

private:
    QHash<QString, QString> _values;
    std::optional<QString> _unavailableReason;
    bool _refuseRemovals = false;
    QSet<QString> _refusedWrites;
};
