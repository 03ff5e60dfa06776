#include "platform/desktop/Database.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Refusal.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr auto BusyPoll = std::chrono::milliseconds(1);
constexpr const char* WriteAheadLogSuffix = "-wal";

/// Refuses a folder, a device or a pipe where a database should be, before the library opens it: reading a pipe or a
/// device would only fail, and as a failing disk rather than as a file that cannot be used.
void RequireRegularOrMissing(const fs::path& file) {
    try {
        Engine::RequireRegularOrMissing(file);
    } catch (const fs::filesystem_error& error) {
        const bool isFolder = error.code() == std::errc::is_a_directory;
        throw DatabaseError(isFolder ? "it is a folder" : "it is not a regular file", DatabaseError::Trouble::File);
    }
}

/// A file name as the library's addresses want it, which give `?`, `#` and `%` meanings of their own.
std::string Address(const fs::path& file) {
    std::string address = "file:";
    for (const unsigned char letter : file.string()) {
        const bool isPlain = std::isalnum(letter) || std::string_view("/-._~").find(letter) != std::string_view::npos;
        address += isPlain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return address;
}

/// A folder of this process's own, removed with everything in it when it goes.
class ScratchFolder {
public:
    ScratchFolder() : _path(fs::temp_directory_path() / fmt::format("fizzwick-database-{}-{}", getpid(), gettid())) {
        fs::remove_all(_path);
        fs::create_directory(_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

/// Checks what is at `file` and makes its folder, for opening it.
std::string Prepare(const fs::path& file) {
    RequireRegularOrMissing(file);
    std::error_code ignored;  // Opening reports a folder that could not be made.
    fs::create_directories(file.parent_path(), ignored);
    return Address(file);
}

std::uintmax_t SizeOrNothing(const fs::path& file) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    return missing ? 0 : size;
}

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

Database::Database(const fs::path& file, const char* schema, Waiting waiting)
    : Database(file, Prepare(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, std::move(waiting)) {
    Execute(schema);
}

Database::Database(fs::path file, const std::string& address, int flags, Waiting waiting)
    : _file(std::move(file)), _waiting(std::move(waiting)), _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(address.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    _connection.reset(connection);
    Check(status);
    sqlite3_busy_handler(connection, WaitForFile, this);
}

void Database::LookAt(const fs::path& file, const std::function<void(Database&)>& look) {
    const fs::path log = fs::path(file) += WriteAheadLogSuffix;
    RequireRegularOrMissing(file);
    RequireRegularOrMissing(log);
    if (SizeOrNothing(log) == 0) {
        if (SizeOrNothing(file) == 0) return;
        // As on a disk that cannot be written: nothing is locked, and no journal is rolled back or made.
        Database view(file, Address(file) + "?immutable=1", SQLITE_OPEN_READONLY, {});
        return look(view);
    }
    // The library would fold the log into the file, or leave an index beside it, however it opened it.
    std::optional<ScratchFolder> scratch;
    fs::path copy;
    try {
        copy = scratch.emplace().Path() / file.filename();
        if (fs::exists(file)) fs::copy_file(file, copy);
        fs::copy_file(log, fs::path(copy) += WriteAheadLogSuffix);
    } catch (const fs::filesystem_error& error) {
        throw DatabaseError(error.what(), DatabaseError::Trouble::Passing);
    }
    Database view(file, Address(copy), SQLITE_OPEN_READWRITE, {});
    look(view);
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

std::vector<std::string> Database::Columns(std::string_view table) {
    std::vector<std::string> names;
    for (auto& row : Run("SELECT name FROM pragma_table_info(?)", {table})) names.push_back(std::move(row.at(0).text));
    return names;
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    // Before the file is taken for one that cannot be used.
    Engine::RefuseWithoutDescriptors(_file,
                                     std::error_code(sqlite3_system_errno(_connection.get()), std::generic_category()));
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
