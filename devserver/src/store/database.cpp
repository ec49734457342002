/*
 * Wraps one SQLite connection and its prepared statements. Database opens the file, sets WAL
 * journaling, NORMAL sync, foreign keys and a 5 s busy wait, then migrates the schema. Statement
 * binds values, steps rows and reads columns, and every SQLite failure becomes a DatabaseError
 * that carries sqlite3_errmsg.
 */
#include "store/database.h"

#include "store/schema.h"

namespace devserver {

namespace {

[[noreturn]] void fail(sqlite3* db, const char* what)
{
    throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db));
}

} // namespace

Statement::Statement(sqlite3* db, std::string_view sql)
    : _db(db)
{
    // The explicit length lets a string_view that is not NUL-terminated be prepared.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr)
        != SQLITE_OK)
        fail(db, "prepare");
}

Statement::~Statement()
{
    sqlite3_finalize(_statement);
}

Statement& Statement::bind(int index, std::int64_t value)
{
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK)
        fail(_db, "bind");
    return *this;
}

Statement& Statement::bind(int index, double value)
{
    if (sqlite3_bind_double(_statement, index, value) != SQLITE_OK)
        fail(_db, "bind");
    return *this;
}

Statement& Statement::bind(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string_view may end before the statement
    // runs.
    if (sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8)
        != SQLITE_OK)
        fail(_db, "bind");
    return *this;
}

Statement& Statement::bind(int index, std::nullptr_t)
{
    if (sqlite3_bind_null(_statement, index) != SQLITE_OK)
        fail(_db, "bind");
    return *this;
}

bool Statement::step()
{
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    // Any result other than a row or done, such as a constraint failure, throws.
    fail(_db, "step");
}

void Statement::run()
{
    // Steps until SQLITE_DONE, discarding any rows.
    while (step()) {
    }
}

std::int64_t Statement::int64(int column) const
{
    return sqlite3_column_int64(_statement, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(_statement, column);
}

std::string Statement::text(int column) const
{
    // The text is fetched before its byte count, so the length matches the text form. A NULL
    // column reads as an empty string.
    const auto* bytes = sqlite3_column_text(_statement, column);
    const int length = sqlite3_column_bytes(_statement, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length))
                 : std::string();
}

std::optional<std::string> Statement::optionalText(int column) const
{
    if (sqlite3_column_type(_statement, column) == SQLITE_NULL)
        return std::nullopt;
    return text(column);
}

std::optional<std::int64_t> Statement::optionalInt64(int column) const
{
    if (sqlite3_column_type(_statement, column) == SQLITE_NULL)
        return std::nullopt;
    return int64(column);
}

Database::Database(const std::filesystem::path& file)
{
    // FULLMUTEX puts the connection in serialized mode. The file is created when it does not
    // exist.
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                | SQLITE_OPEN_FULLMUTEX,
                        nullptr)
        != SQLITE_OK) {
        // A failed open can still return a handle that holds the error text, and that handle must
        // be closed. A null handle means SQLite could not allocate one.
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw DatabaseError("cannot open " + file.string() + ": " + message);
    }
    // Waits up to 5000 ms for a lock held by another connection before failing with busy.
    sqlite3_busy_timeout(_db, 5000);
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=NORMAL");
    execute("PRAGMA foreign_keys=ON");
    // Migration runs only after foreign keys are on, so schema changes are made under the same
    // rules as later work.
    migrateSchema(*this);
}

Database::~Database()
{
    sqlite3_close(_db);
}

void Database::execute(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        // The error text was allocated by SQLite and is freed with sqlite3_free before throwing.
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

std::int64_t Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(_db);
}

int Database::changes() const
{
    // Rows changed by the most recent INSERT, UPDATE or DELETE on this connection.
    return sqlite3_changes(_db);
}

} // namespace devserver
