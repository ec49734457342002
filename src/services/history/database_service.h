#pragma once

#include "core/serial_worker.h"
#include "services/history/history_item.h"
#include "services/history/history_store.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QObject>
#include <QPointer>

// The only owner of the local history file. All its SQL runs on one worker thread with one
// connection, so callers on the user-interface thread never wait on the disk; every operation
// is awaited and fails with DatabaseError.
class DatabaseService : public QObject {
    Q_OBJECT

public:
    // `path`: the history file. The process-wide instance uses defaultPath().
    explicit DatabaseService(QString path, QObject* parent = nullptr);
    // Finishes the operations already asked for before the connection closes.
    ~DatabaseService() override;

    // The process-wide instance, owned by the application object.
    static DatabaseService& instance();
    // translation_history.db in the application's data folder.
    static QString defaultPath();

    const QString& path() const { return _path; }

    // Opens the file on first use and brings its schema up to date. The connection itself
    // stays on the worker thread; later calls only confirm it is open.
    QCoro::Task<> database();
    QCoro::Task<> insertHistory(HistoryItem item);
    // Every readable entry, newest first; an unreadable one is skipped.
    QCoro::Task<QList<HistoryItem>> getHistories();
    // The `count` newest of them, in the same order.
    QCoro::Task<QList<HistoryItem>> getNewestHistories(int count);
    QCoro::Task<> deleteHistory(qint64 id);

private:
    // Runs the jobs given so far, closes the file and ends the worker; later jobs fail.
    void _stop();

    static inline QPointer<DatabaseService> _instance;

    QString _path;
    // Used only on `_worker`'s thread.
    HistoryStore _store;
    SerialWorker _worker;
};
