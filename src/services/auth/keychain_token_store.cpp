/*
 * Keeps tokens in the system keychain under one service name, with a per-key cache in memory and a
 * move of plain copies out of the preferences. Every keychain job goes through _run, which waits
 * for ready(), turns off the insecure fallback, starts the job and waits for its finished signal
 * up to the timeout. read answers from the cache first, then moves any preferences copy into the
 * keychain, then asks the keychain; write and remove update the keychain, drop any preferences
 * copy and set the cache.
 */
#include "services/auth/keychain_token_store.h"

#include "core/log.h"
#include "l10n/app_localizations.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

#include <QPointer>
#include <QSettings>

namespace {

QString failureDetail(int error, const QString& errorString)
{
    // Some keychain errors carry no text, so the numeric code is shown instead, e.g. "error 5".
    return errorString.isEmpty() ? QStringLiteral("error %1").arg(error) : errorString;
}

} // namespace

KeychainTokenStore::KeychainTokenStore(std::unique_ptr<QSettings> preferences, QString service,
                                       std::chrono::milliseconds jobTimeout, QObject* parent)
    : QObject(parent)
    , _preferences(std::move(preferences))
    , _service(std::move(service))
    , _jobTimeout(jobTimeout)
{
}

KeychainTokenStore::~KeychainTokenStore() = default;

QString KeychainTokenStore::_unavailableMessage(const QString& detail)
{
    return AppLocalizations::forMarket().credentialStoreUnavailable(detail);
}

QCoro::Task<KeychainTokenStore::JobOutcome> KeychainTokenStore::_run(QKeychain::Job* job)
{
    // Jobs wait for ready() only while it is unfinished, so once the store is ready no extra await
    // happens.
    if (const QFuture<void> storeReady = ready(); !storeReady.isFinished()) {
        QPointer self = this;
        co_await storeReady;
        if (!self) {
            // The job was never started, so it is freed here.
            delete job;
            co_return JobOutcome{false, QKeychain::OtherError, QStringLiteral("store closed"), {}};
        }
    }
    // The job deletes itself once finished; a job that never finishes is left to the keychain.
    job->setInsecureFallback(false);
    QPointer<QKeychain::Job> guard = job;
    job->start();
    const auto finished = co_await qCoro(job, &QKeychain::Job::finished, _jobTimeout);
    // Either the timeout passed or the job was gone before its result could be read; both count as
    // a failed job.
    if (!finished || !guard)
        co_return JobOutcome{false, QKeychain::OtherError, QStringLiteral("timed out"), {}};
    JobOutcome outcome{true, guard->error(), guard->errorString(), {}};
    if (auto* readJob = qobject_cast<QKeychain::ReadPasswordJob*>(guard.data()))
        outcome.value = readJob->textData();
    co_return outcome;
}

QCoro::Task<std::optional<QString>> KeychainTokenStore::_writeStored(QString key, QString value)
{
    auto* job = new QKeychain::WritePasswordJob(_service);
    job->setKey(key);
    job->setTextData(value);
    const JobOutcome outcome = co_await _run(job);
    if (outcome.error == QKeychain::NoError)
        co_return std::nullopt;
    co_return failureDetail(outcome.error, outcome.errorString);
}

QCoro::Task<std::optional<QString>> KeychainTokenStore::read(QString key)
{
    // A cached std::nullopt also answers, so a key known to be absent skips the keychain.
    if (const auto cached = _cache.constFind(key); cached != _cache.constEnd())
        co_return *cached;

    QPointer self = this;
    if (_preferences->contains(key)) {
        const QString legacy = _preferences->value(key).toString();
        // The first read of a key that still sits in the preferences copies it into the keychain.
        const auto failure = co_await _writeStored(key, legacy);
        if (!self)
            co_return legacy;
        if (failure) {
            // Keep the plain copy so nothing is lost; the move is tried again next time.
            debugLog(QStringLiteral("Token store: moving ") + key
                     + QStringLiteral(" out of the preferences failed: ") + *failure);
            co_return legacy;
        }
        _preferences->remove(key);
        _preferences->sync();
        // Cached only once the preferences copy is removed; the failure path above returns without
        // caching, so the move is retried.
        _cache.insert(key, legacy);
        co_return legacy;
    }

    auto* job = new QKeychain::ReadPasswordJob(_service);
    job->setKey(key);
    const JobOutcome outcome = co_await _run(job);
    if (outcome.error != QKeychain::NoError && outcome.error != QKeychain::EntryNotFound) {
        // Not cached: the store may answer next time.
        debugLog(QStringLiteral("Token store: reading ") + key + QStringLiteral(" failed: ")
                 + failureDetail(outcome.error, outcome.errorString));
        co_return std::nullopt;
    }
    std::optional<QString> stored;
    if (outcome.error == QKeychain::NoError)
        stored = outcome.value;
    // EntryNotFound is cached as absent, so later reads of the key need no keychain job.
    if (self)
        _cache.insert(key, stored);
    co_return stored;
}

QCoro::Task<> KeychainTokenStore::write(QString key, QString value)
{
    QPointer self = this;
    const auto failure = co_await _writeStored(key, value);
    // Throws before touching the cache, so a failed write leaves the cached value as it was.
    if (failure)
        throw TokenStoreError(_unavailableMessage(*failure));
    if (!self)
        co_return;
    // A newer value supersedes any plain copy left by an earlier version.
    if (_preferences->contains(key)) {
        _preferences->remove(key);
        _preferences->sync();
    }
    _cache.insert(key, value);
}

QCoro::Task<bool> KeychainTokenStore::remove(QString key)
{
    // Marked absent before the deletion, so reads see the key as gone even if the keychain delete
    // fails.
    _cache.insert(key, std::nullopt);
    if (_preferences->contains(key)) {
        _preferences->remove(key);
        _preferences->sync();
    }
    auto* job = new QKeychain::DeletePasswordJob(_service);
    job->setKey(key);
    const JobOutcome outcome = co_await _run(job);
    // An entry already missing counts as removed.
    if (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound)
        co_return true;
    debugLog(QStringLiteral("Token store: removing ") + key + QStringLiteral(" failed: ")
             + failureDetail(outcome.error, outcome.errorString));
    co_return false;
}

QCoro::Task<std::optional<QString>> KeychainTokenStore::unavailableReason()
{
    // Reading an entry that is not there still needs a working, unlocked store.
    auto* job = new QKeychain::ReadPasswordJob(_service);
    // Reads a fixed key only to test the store; its value is ignored.
    job->setKey(QStringLiteral("availability_probe"));
    const JobOutcome outcome = co_await _run(job);
    if (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    co_return _unavailableMessage(failureDetail(outcome.error, outcome.errorString));
}
