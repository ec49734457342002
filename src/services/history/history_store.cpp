#include "services/history/history_store.h"

#include "core/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

const QString createHistoryTable =
    QStringLiteral("CREATE TABLE history(id INTEGER PRIMARY KEY AUTOINCREMENT, imagePath TEXT, "
                   "translationJson TEXT, createTime TEXT)");
const QString createVocabularyTable = QStringLiteral(
    "CREATE TABLE vocabulary(id INTEGER PRIMARY KEY AUTOINCREMENT, word TEXT, translation TEXT, "
    "phonetic TEXT, createTime TEXT)");

// More than a long history takes; a larger file is read past the map as usual.
constexpr qint64 mappedBytes = 256 * 1024 * 1024;

const char* const historyColumns[] = {"id", "imagePath", "translationJson", "createTime"};

QString uniqueConnectionName()
{
    static std::atomic<int> counter = 0;
    return QStringLiteral("quelm_history_%1").arg(++counter);
}

// Every translated text is kept in this file: it is for its owner's eyes only, like the
// captures. SQLite gives its write-ahead log and shared-memory files the mode of the database
// file, so a file created owner-only keeps them so too; one an earlier version left readable
// is narrowed, with the two beside it.
void keepToOwner(const QString& path)
{
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile created(path);
    if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        return;
    for (const QString& file :
         {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        if (QFile::exists(file) && !QFile::setPermissions(file, ownerOnly))
            debugLog(QStringLiteral("History file left readable to others: ") + file);
    }
}

[[noreturn]] void fail(const QString& what, const QSqlError& error)
{
    throw DatabaseError(
        QStringLiteral("History database error: %1: %2").arg(what, error.text()).toStdString());
}

// The JSON comes as its UTF-8 bytes, as it is stored, which saves two conversions of the
// largest column.
const QString selectHistoryRows =
    QStringLiteral("SELECT id, imagePath, CAST(translationJson AS BLOB), createTime FROM history");

} // namespace

HistoryStore::HistoryStore(QString path)
    : _path(std::move(path))
    , _connectionName(uniqueConnectionName())
{
}

HistoryStore::~HistoryStore()
{
    close();
}

void HistoryStore::open()
{
    if (_open)
        return;
    if (!QDir().mkpath(QFileInfo(_path).absolutePath())) {
        throw DatabaseError(
            ("History database error: cannot create the folder of " + _path).toStdString());
    }
    keepToOwner(_path);
    {
        QSqlDatabase connection =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _connectionName);
        connection.setDatabaseName(_path);
        if (!connection.open()) {
            const QSqlError error = connection.lastError();
            connection = QSqlDatabase();
            QSqlDatabase::removeDatabase(_connectionName);
            fail(QStringLiteral("cannot open ") + _path, error);
        }
    }
    _open = true;
    try {
        _configure();
        _migrate();
    } catch (...) {
        close();
        throw;
    }
}

void HistoryStore::close()
{
    if (!_open)
        return;
    _open = false;
    QSqlDatabase::database(_connectionName, false).close();
    QSqlDatabase::removeDatabase(_connectionName);
}

void HistoryStore::insert(const HistoryItem& item)
{
    open();
    const QVariantMap row = item.toMap();
    const QStringList columns = row.keys();
    const QStringList placeholders(columns.size(), QStringLiteral("?"));
    _run(QStringLiteral("INSERT OR REPLACE INTO history (%1) VALUES (%2)")
             .arg(columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
         row.values());
}

QList<HistoryItem> HistoryStore::list()
{
    return _listed(selectHistoryRows);
}

QList<HistoryItem> HistoryStore::listNewest(int count)
{
    // Only the ids go through SQLite's sorter; the rows themselves are read for those ids.
    return _listed(selectHistoryRows
                       + QStringLiteral(" WHERE id IN (SELECT id FROM history "
                                        "ORDER BY createTime DESC, id DESC LIMIT ?)"),
                   {count});
}

QList<HistoryItem> HistoryStore::_listed(const QString& sql, const QVariantList& values)
{
    open();
    // Sorted here rather than with ORDER BY: SQLite's sorter would copy every row's whole JSON,
    // which costs more than all the rest of the listing. The order is the same: createTime
    // descending as text, then the later id first.
    QSqlQuery query = _run(sql, values);
    struct Row {
        QString createTime;
        qint64 id;
        HistoryItem item;
    };
    std::vector<Row> rows;
    while (query.next()) {
        QVariantMap row;
        for (int column = 0; column < int(std::size(historyColumns)); ++column)
            row.insert(QLatin1String(historyColumns[column]), query.value(column));
        try {
            HistoryItem item = HistoryItem::fromMap(row);
            rows.push_back({row.value(QStringLiteral("createTime")).toString(),
                            item.id().value_or(0), std::move(item)});
        } catch (const HistoryRowError& error) {
            _reportUnreadableRow(row.value(QStringLiteral("id")), error);
        }
    }
    if (query.lastError().isValid())
        fail(QStringLiteral("cannot read the history"), query.lastError());
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.createTime != b.createTime ? a.createTime > b.createTime : a.id > b.id;
    });

    QList<HistoryItem> items;
    items.reserve(qsizetype(rows.size()));
    for (Row& row : rows)
        items.append(std::move(row.item));
    return items;
}

void HistoryStore::_reportUnreadableRow(const QVariant& id, const HistoryRowError& error)
{
    const QString key = id.toString();
    if (_reportedRows.contains(key))
        return;
    _reportedRows.insert(key);
    debugLog(QStringLiteral("History entry skipped: id ") + key + QStringLiteral(": ")
             + QString::fromUtf8(error.what()));
}

void HistoryStore::remove(qint64 id)
{
    open();
    _run(QStringLiteral("DELETE FROM history WHERE id = ?"), {id});
}

QSqlQuery HistoryStore::_run(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(_connectionName, false));
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(sql, query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(sql, query.lastError());
    return query;
}

void HistoryStore::_configure()
{
    // A committed entry must survive a crash or a power cut: write-ahead logging with a sync
    // on every commit.
    _run(QStringLiteral("PRAGMA journal_mode=WAL"));
    _run(QStringLiteral("PRAGMA synchronous=FULL"));
    // Reads go through a memory map rather than a copy of every page: the newest entries are
    // found by a scan that walks every entry's overflow pages to reach its time, and the map
    // takes that scan from about 40 ms to under 20 ms over 10 000 entries of 30 words.
    _run(QStringLiteral("PRAGMA mmap_size=%1").arg(mappedBytes));
}

void HistoryStore::_migrate()
{
    // A file of a newer version is left exactly as it is, version number included: a later
    // version of the program must find it intact. Only the columns known here are used.
    const int version = _userVersion();
    if (version >= schemaVersion)
        return;
    _run(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        if (version == 0)
            _run(createHistoryTable);
        _run(createVocabularyTable);
        _run(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
        _run(QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(QSqlDatabase::database(_connectionName, false)).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

int HistoryStore::_userVersion()
{
    QSqlQuery query = _run(QStringLiteral("PRAGMA user_version"));
    if (!query.next())
        fail(QStringLiteral("cannot read the schema version"), query.lastError());
    return query.value(0).toInt();
}
