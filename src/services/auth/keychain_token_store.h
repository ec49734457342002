#pragma once

#include "services/auth/token_store.h"

#include <QHash>
#include <QObject>

#include <chrono>
#include <memory>

class QSettings;

namespace QKeychain {
class Job;
}

// Tokens in the platform credential store (Credential Manager, Secret Service) through
// QtKeychain. Values are cached once read or written: this program is the store's only writer.
// Earlier versions kept the tokens in the plain preferences; such a value is moved over on
// first read and removed from the preferences.
class KeychainTokenStore : public QObject, public TokenStore {
    Q_OBJECT

public:
    static constexpr const char* defaultService = "Quelm";

    // `preferences` is the plain store earlier versions kept the tokens in.
    explicit KeychainTokenStore(std::unique_ptr<QSettings> preferences,
                       QString service = QString::fromLatin1(defaultService),
                       std::chrono::milliseconds jobTimeout = std::chrono::seconds(10),
                       QObject* parent = nullptr);

    ~KeychainTokenStore() override;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;
    QCoro::Task<std::optional<QString>> unavailableReason() override;

private:
    struct JobOutcome {
        bool finished = false;
        int error = 0;
        QString errorString;
        QString value;
    };

    QCoro::Task<JobOutcome> _run(QKeychain::Job* job);
    QCoro::Task<std::optional<QString>> _writeStored(QString key, QString value);
    static QString _unavailableMessage(const QString& detail);

    std::unique_ptr<QSettings> _preferences;
    QString _service;
    std::chrono::milliseconds _jobTimeout;
    QHash<QString, std::optional<QString>> _cache;
};
