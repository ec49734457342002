#pragma once

#include "services/auth/token_store.h"

#include <QObject>
#include <QString>

#include <memory>

class QSettings;

// The tokens of one server. Each key is stored with the server's origin after it
// ("jwt_token@https://host:port"), so a client set up for another server never finds, and
// never sends, this server's tokens. Keys without an origin, as earlier versions stored them,
// are taken over only by the server they were written for.
//
// A removal the credential store does not confirm is remembered in the preferences; until the
// removal succeeds (tried again on every read) that key reads as absent, so tokens of a user
// who signed out cannot sign them in again at the next start.
class ScopedTokenStore : public QObject, public TokenStore {
    Q_OBJECT

public:
    // `inner` must outlive this store. `adoptUnscoped`: whether keys without an origin belong
    // to this server.
    ScopedTokenStore(TokenStore& inner, std::unique_ptr<QSettings> preferences, QString origin,
                     bool adoptUnscoped, QObject* parent = nullptr);
    ~ScopedTokenStore() override;

    static QString scopedKey(const QString& key, const QString& origin);
    // The preferences key listing the removals still to be confirmed.
    static constexpr const char* unconfirmedRemovalsKey = "token_store/unconfirmed_removals";

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;
    QCoro::Task<std::optional<QString>> unavailableReason() override;
    void holdUntil(QFuture<void> ready) override;

private:
    QCoro::Task<std::optional<QString>> _adoptUnscoped(QString key, QString scoped);
    bool _isUnconfirmedRemoval(const QString& scoped) const;
    void _setUnconfirmedRemoval(const QString& scoped, bool unconfirmed);

    TokenStore& _inner;
    std::unique_ptr<QSettings> _preferences;
    QString _origin;
    bool _takesOverUnscoped;
};
