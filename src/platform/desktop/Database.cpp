#include "platform/desktop/Database.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include <sqlite3.h>

namespace Platform {
namespace {

constexpr auto BusyPoll = std::chrono::milliseconds(1);

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    const auto text = std::get<std::string_view>(parameter);
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; auto& cell : row) {
        cell.number = sqlite3_column_int64(statement, column);
        if (const auto* text = sqlite3_column_text(statement, column)) {
            cell.text.assign(text, text + sqlite3_column_bytes(statement, column));
        }
        ++column;
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file, const char* schema, Waiting waiting)
    : _waiting(std::move(waiting)), _connection(nullptr, sqlite3_close) {
    std::error_code ignored;  // Opening reports a folder that could not be made.
    std::filesystem::create_directories(file.parent_path(), ignored);

    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(status);
    sqlite3_busy_handler(connection, WaitForFile, this);
    Execute(schema);
}

void Database::Execute(const char* statements) {
    Check(sqlite3_exec(_connection.get(), statements, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* statement, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);

    for (int index = 1; const auto& parameter : parameters) Check(Bind(prepared, index++, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    Check(status);
    return rows;
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    using enum DatabaseError::Trouble;
    constexpr std::array Passes{SQLITE_BUSY, SQLITE_LOCKED, SQLITE_FULL, SQLITE_IOERR, SQLITE_NOMEM, SQLITE_INTERRUPT};
    constexpr std::array Spoils{SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_READONLY, SQLITE_CANTOPEN, SQLITE_PERM};
    const int primary = status & 0xff;
    const auto trouble = std::ranges::count(Passes, primary) > 0   ? Passing
                         : std::ranges::count(Spoils, primary) > 0 ? File
                                                                   : Statement;
    throw DatabaseError(sqlite3_errmsg(_connection.get()), trouble);
}

int Database::WaitForFile(void* database, int attempt) {
    const auto& waiting = static_cast<Database*>(database)->_waiting;
    if (!waiting || !waiting(attempt)) return 0;
    std::this_thread::sleep_for(BusyPoll);
    return 1;
}

Database::Transaction::Transaction(Database& database) : _database(database) {
    _database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    _database.Run("COMMIT");
}

}  // namespace Platform
