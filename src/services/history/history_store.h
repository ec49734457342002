#pragma once

#include "services/history/history_item.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <stdexcept>

class QSqlQuery;

// The history file could not be opened, read or written. The file itself is left as it is.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The history file's SQL, run synchronously. Everything a store does, from opening to closing,
// must happen on one thread: its connection belongs to the thread that opened it.
class HistoryStore {
public:
    static constexpr int schemaVersion = 2;

    explicit HistoryStore(QString path);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Opens the file (creating it and its folder when missing; it and the files SQLite keeps
    // beside it are for the owner only) and brings its schema to the current version in one
    // transaction. Does nothing when already open; after a failure the next call tries again.
    void open();
    void close();

    // Each operation opens the file first when it is not open.
    void insert(const HistoryItem& item);
    // Newest first; of entries with the same time, the later stored first. An entry that
    // cannot be read is left out (and logged the first time), so one damaged row never hides
    // the others.
    QList<HistoryItem> list();
    // The `count` newest entries, in the same order.
    QList<HistoryItem> listNewest(int count);
    // Deleting an id that is not there is no error.
    void remove(qint64 id);

private:
    QSqlQuery _run(const QString& sql, const QVariantList& values = {});
    // The readable entries `sql` selects, newest first.
    QList<HistoryItem> _listed(const QString& sql, const QVariantList& values = {});
    void _configure();
    void _migrate();
    int _userVersion();
    void _reportUnreadableRow(const QVariant& id, const HistoryRowError& error);

    QString _path;
    QString _connectionName;
    bool _open = false;
    // Ids of the unreadable entries already logged.
    QSet<QString> _reportedRows;
};
