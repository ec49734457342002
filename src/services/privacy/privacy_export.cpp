/*
 * Names, places and writes the data export file. The async wrapper runs the write on a worker
 * thread. Any exception travels back as an exception_ptr and is rethrown in the coroutine.
 */
#include "services/privacy/privacy_export.h"

#include "services/net/service_failure.h"

#include <QCoro/QCoroFuture>

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <utility>

QString privacyExportFileName(const QDateTime& moment)
{
    // The date is taken from the local day, so a UTC moment near midnight may name the
    // neighbouring day.
    return QStringLiteral("quelm-data-export-%1.json")
        .arg(moment.toLocalTime().date().toString(QStringLiteral("yyyyMMdd")));
}

QString privacyExportFolder()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return downloads.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : downloads;
}

QString writePrivacyExport(const QString& folder, const Json& data, const QDateTime& moment)
{
    // mkpath also returns true when the folder already exists.
    if (!QDir().mkpath(folder))
        throw ServiceFailure(QStringLiteral("Cannot create the folder %1").arg(folder));
    const QString path = folder + QLatin1Char('/') + privacyExportFileName(moment);
    // The dump uses a two-space indent with ensure_ascii off. Invalid UTF-8 is replaced instead of
    // throwing.
    const std::string text = data.dump(2, ' ', false, Json::error_handler_t::replace);
    // QSaveFile writes to a temporary file. Only commit replaces the target, so any failure leaves
    // an earlier export untouched.
    QSaveFile file(path);
    // The export holds personal data: the file is private before a byte of it is written.
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
        throw ServiceFailure(file.errorString());
    return path;
}

namespace {

struct WriteOutcome {
    QString path;
    std::exception_ptr failure;
};

// Catching everything turns the worker's result into a plain value, so no exception has to cross
// the thread boundary.
WriteOutcome writeCatching(const QString& folder, const Json& data, const QDateTime& moment)
{
    try {
        return {writePrivacyExport(folder, data, moment), nullptr};
    } catch (...) {
        return {QString(), std::current_exception()};
    }
}

} // namespace

QCoro::Task<QString> savePrivacyExport(QString folder, Json data, QDateTime moment)
{
    const WriteOutcome outcome = co_await QtConcurrent::run(writeCatching, std::move(folder),
                                                            std::move(data), std::move(moment));
    // The original exception, such as the ServiceFailure, reaches the caller unchanged.
    if (outcome.failure)
        std::rethrow_exception(outcome.failure);
    co_return outcome.path;
}
