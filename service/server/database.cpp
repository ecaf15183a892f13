/*
 * Wraps SQLite in two owning types: `Database` holds one connection and `Statement` holds one
 * prepared statement tied to it. The connection is opened without SQLite's own mutex, so callers
 * must serialise access themselves. A statement is used by preparing, binding parameters in
 * chained calls, stepping, and reading columns while positioned on a row. Every SQLite error
 * becomes a runtime_error that carries SQLite's message.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace vouchly::service {

namespace {

[[noreturn]] void fail(sqlite3* db, std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

} // namespace

Database::Database(const std::string& path) {
    // OPEN_CREATE makes a missing file; NOMUTEX leaves locking of this connection to the callers.
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite can return a handle even when opening fails, so it is read for the message and
        // closed; a null handle means allocation itself failed.
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open database " + path + ": " + message);
    }
    // Waits up to 5000 ms on a lock held by another connection before an operation fails as busy.
    sqlite3_busy_timeout(_db, 5000);
    execute("PRAGMA journal_mode = WAL");
    execute("PRAGMA synchronous = NORMAL");
    // Foreign-key enforcement is a per-connection setting, so it must be switched on at every
    // open.
    execute("PRAGMA foreign_keys = ON");
}

Database::~Database() { sqlite3_close(_db); }

void Database::execute(std::string_view sql) {
    char* error = nullptr;
    const std::string text(sql);
    if (sqlite3_exec(_db, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("SQL failed: " + message);
    }
}

Statement Database::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // Passing the size lets the SQL be a view that is not NUL-terminated; only the first statement
    // in the text is compiled.
    if (sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        fail(_db, "SQL prepare failed");
    }
    return Statement(*this, statement);
}

// Counts the rows changed by the most recent INSERT, UPDATE or DELETE on this connection.
std::int64_t Database::changes() const { return sqlite3_changes64(_db); }

Statement::Statement(Statement&& other) noexcept : _database(other._database), _statement(other._statement) {
    // The moved-from statement keeps a null handle, and finalising null does nothing, so only one
    // destructor releases it.
    other._statement = nullptr;
}

Statement::~Statement() { sqlite3_finalize(_statement); }

Statement& Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end right after binding;
    // indices start at 1.
    if (sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK) {
        fail(_database->_db, "SQL bind failed");
    }
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) {
        fail(_database->_db, "SQL bind failed");
    }
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (sqlite3_bind_double(_statement, index, value) != SQLITE_OK) {
        fail(_database->_db, "SQL bind failed");
    }
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (sqlite3_bind_null(_statement, index) != SQLITE_OK) {
        fail(_database->_db, "SQL bind failed");
    }
    return *this;
}

Statement& Statement::bind(int index, const std::optional<std::string>& value) {
    // An empty optional binds SQL NULL.
    return value ? bind(index, *value) : bindNull(index);
}

bool Statement::step() {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    // Any result other than a row or done, such as a constraint violation, throws with SQLite's
    // message.
    fail(_database->_db, "SQL step failed");
}

void Statement::run() {
    // Steps until done, discarding any rows; used for statements run only for their effect.
    while (step()) {
    }
}

std::string Statement::text(int column) const {
    const auto* value = sqlite3_column_text(_statement, column);
    // The text is fetched before its byte count, and the count is used so embedded NUL bytes
    // survive; a NULL column gives an empty string.
    return value ? std::string(reinterpret_cast<const char*>(value),
                               static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                 : std::string();
}

std::optional<std::string> Statement::optionalText(int column) const {
    // Tells a NULL column apart from an empty string, which `text` alone cannot do.
    if (sqlite3_column_type(_statement, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    return text(column);
}

// A NULL column reads as 0.
std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(_statement, column); }

double Statement::real(int column) const { return sqlite3_column_double(_statement, column); }

} // namespace vouchly::service
