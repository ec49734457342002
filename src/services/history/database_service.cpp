/*
 * Routes all history file access through one SerialWorker. Each public call wraps a single
 * HistoryStore operation in a job and returns the task for it, so jobs run in the order they were
 * asked for. instance() creates the shared service lazily, and stopping closes the store as the
 * worker's last job.
 */
#include "services/history/database_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

DatabaseService::DatabaseService(QString path, QObject* parent)
    : QObject(parent)
    , _path(path)
    , _store(std::move(path))
    , _worker(QStringLiteral("history database"))
{
}

DatabaseService::~DatabaseService()
{
    _stop();
}

DatabaseService& DatabaseService::instance()
{
    // _instance is a QPointer, so it becomes null if the application deletes the service, and a
    // later call creates a new one. It must be called once the application object exists, or the
    // service has no owner.
    if (!_instance) {
        QCoreApplication* application = QCoreApplication::instance();
        _instance = new DatabaseService(defaultPath(), application);
        // Stopped from the application object's destructor, the worker never runs its last
        // job and the program never ends: it stops while the event loop still runs.
        connect(application, &QCoreApplication::aboutToQuit, _instance, &DatabaseService::_stop);
    }
    return *_instance;
}

void DatabaseService::_stop()
{
    // The close runs on the worker's thread, where the connection lives.
    _worker.stop([this] { _store.close(); });
}

QString DatabaseService::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("translation_history.db"));
}

QCoro::Task<> DatabaseService::database()
{
    return _worker.run([this] { _store.open(); });
}

QCoro::Task<> DatabaseService::insertHistory(HistoryItem item)
{
    // The item is moved into the job, so the job owns its copy until the worker runs it.
    return _worker.run([this, item = std::move(item)] { _store.insert(item); });
}

QCoro::Task<QList<HistoryItem>> DatabaseService::getHistories()
{
    return _worker.run<QList<HistoryItem>>([this] { return _store.list(); });
}

QCoro::Task<QList<HistoryItem>> DatabaseService::getNewestHistories(int count)
{
    return _worker.run<QList<HistoryItem>>([this, count] { return _store.listNewest(count); });
}

QCoro::Task<> DatabaseService::deleteHistory(qint64 id)
{
    return _worker.run([this, id] { _store.remove(id); });
}
