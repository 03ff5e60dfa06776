#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Platform {

struct DatabaseError : std::runtime_error {
    enum class Trouble {
        /// Outside the file, and may pass: another user held it for longer than the wait allowed, or the disk was full
        /// or failed.
        Passing,
        /// The file itself: it is no database, is damaged, or may not be written.
        File,
        /// What the statement asked of this file.
        Statement,
    };

    DatabaseError(const std::string& message, Trouble trouble) : std::runtime_error(message), trouble(trouble) {}

    Trouble trouble;
};

/// An SQLite file. Statements are literals and every value is a bound parameter. Failures throw `DatabaseError`.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;

    struct Cell {
        std::string text;  ///< Empty for NULL.
        std::int64_t number = 0;
    };
    using Row = std::vector<Cell>;

    /// Takes back everything done during its life unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& _database;
    };

    /// Asked each time another user of the file holds it up, counting from 0 for each hold-up: true waits a moment
    /// and tries again, false gives up. Without one a hold-up is an error at once.
    using Waiting = std::function<bool(int attempt)>;

    /// Opens or creates the file and runs `schema`, a list of statements. Something there that is no regular file is
    /// refused as a file that cannot be used.
    Database(const std::filesystem::path& file, const char* schema, Waiting waiting = {});
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Lets `look` read the file as it stands, without a byte of it changing or a file appearing beside it, in any
    /// journal mode: the commits in a write-ahead log beside it are read from a copy of both. Nothing is looked at
    /// when the file is missing or empty, as a new file holds nothing.
    static void LookAt(const std::filesystem::path& file, const std::function<void(Database&)>& look);

    std::vector<Row> Run(const char* statement, std::initializer_list<Parameter> parameters = {});
    /// Runs a list of statements that take no parameters.
    void Execute(const char* statements);
    /// The names of a table's columns; none when there is no such table.
    std::vector<std::string> Columns(std::string_view table);

private:
    /// `file` is the one that the run names if it must end for it, whatever `address` opens, such as a copy of it.
    Database(std::filesystem::path file, const std::string& address, int flags, Waiting waiting);

    void Check(int status) const;
    static int WaitForFile(void* database, int attempt);

    std::filesystem::path _file;
    Waiting _waiting;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace Platform
