#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vouchly::service {

class Statement;

// One SQLite connection. Every value from outside reaches SQL only as a bound parameter.
// Not thread-safe: the caller serialises access (ServiceContext holds the lock).
class Database {
public:
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void execute(std::string_view sql);
    Statement prepare(std::string_view sql);
    std::int64_t changes() const;

    // Runs the work as one unit that is undone when it throws. Savepoints let such units
    // nest (a registration inside the demo data's own unit).
    template <typename Work>
    void transaction(Work&& work) {
        execute("SAVEPOINT unit");
        try {
            work();
        } catch (...) {
            execute("ROLLBACK TO unit");
            execute("RELEASE unit");
            throw;
        }
        execute("RELEASE unit");
    }

private:
    friend class Statement;
    sqlite3* _db = nullptr;
};

class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement();

    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
    Statement& bind(int index, const std::string& value) { return bind(index, std::string_view(value)); }
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, bool value) { return bind(index, static_cast<std::int64_t>(value ? 1 : 0)); }
    Statement& bind(int index, double value);
    Statement& bindNull(int index);
    Statement& bind(int index, const std::optional<std::string>& value);

    // Advances to the next row; false when there is none.
    bool step();
    // Runs a statement that returns no rows.
    void run();

    std::string text(int column) const;
    std::optional<std::string> optionalText(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    bool boolean(int column) const { return integer(column) != 0; }

private:
    friend class Database;
    Statement(Database& database, sqlite3_stmt* statement) : _database(&database), _statement(statement) {}
    Database* _database;
    sqlite3_stmt* _statement;
};

} // namespace vouchly::service
