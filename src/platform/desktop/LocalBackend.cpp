/*
 * Answers the game's backend requests from an SQLite file on this machine. A request passes
 * through Answer, which notes the fault and the network state of the moment, posts the work to a
 * worker and hands the result to the reply afterwards; AnswerPlayer also demands a login. On the
 * worker, Disk::Perform opens the file when it is first needed and gives each piece of work a
 * transaction of its own, so a refused request changes nothing. Work gets copies and a share of
 * the Disk, as it may outlast the backend. Redemptions are confirmed later, once the game's save
 * is written.
 */
#include "platform/desktop/LocalBackend.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Log.h"
#include "platform/desktop/CloudScripts.h"
#include "platform/desktop/LocalIdentity.h"

namespace Platform {
namespace {

// Both the schema and the check of a file that is found are made from these, so the two cannot
// drift apart.
struct Table {
    std::string_view name;
    std::string_view columns;  ///< Each a name and what it holds, as the game reads and writes them.
    // A key over several columns. It is kept apart so that ColumnNames does not take it for a
    // column, and is empty where a column carries the key itself.
    std::string_view key = {};
};

// A column added here makes existing files fail WhyNotTheGames, since the schema creates missing
// tables but does not alter those that are there. A whole new table is simply created. Columns
// must be parted by a comma and one space, which is what ColumnNames splits at.
constexpr std::array Tables{
    Table{"accounts", "id TEXT PRIMARY KEY, data_version INTEGER NOT NULL DEFAULT 0, first_check_in INTEGER"},
    Table{"logins", "kind TEXT, id TEXT, name TEXT, account TEXT", "PRIMARY KEY (kind, id)"},
    Table{"generic_ids", "account TEXT, service TEXT, id TEXT", "PRIMARY KEY (account, service)"},
    Table{"user_data", "account TEXT, key TEXT, value TEXT", "PRIMARY KEY (account, key)"},
    Table{"statistics", "account TEXT, name TEXT, value INTEGER", "PRIMARY KEY (account, name)"},
    Table{"redeemed", "account TEXT, title TEXT, reward TEXT", "PRIMARY KEY (account, title, reward)"},
    Table{"claims", "account TEXT, title TEXT, reward TEXT, run TEXT", "PRIMARY KEY (account, title, reward)"},
};

// May be run at each opening, as tables that exist are left alone. With a write-ahead log, NORMAL
// can lose the latest commits in a power cut but does not damage the file.
std::string Schema() {
    std::string schema = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;";
    for (const auto& [name, columns, key] : Tables)
        schema += fmt::format("CREATE TABLE IF NOT EXISTS {} ({}{}{});", name, columns, key.empty() ? "" : ", ", key);
    return schema;
}

// Takes the first word of each column: for "kind TEXT, id TEXT" that gives kind and id. The views
// point into the table's own text, not into a copy.
std::vector<std::string_view> ColumnNames(const Table& table) {
    std::vector<std::string_view> names;
    for (const auto column : std::views::split(table.columns, std::string_view(", "))) {
        const std::string_view text(column.begin(), column.end());
        names.push_back(text.substr(0, text.find(' ')));
    }
    return names;
}

/// Why the file is not the game's, if it is not: it holds a table that is not the game's, one of the game's tables
/// lacks a column that the game uses, or it is damaged.
std::optional<std::string> WhyNotTheGames(Database& database) {
    // Indexes are listed here too, but under the table that they belong to, so the ones that
    // SQLite makes for the keys do not count as strange. A new, empty file has no rows and passes.
    for (const auto& row : database.Run("SELECT DISTINCT tbl_name FROM sqlite_master")) {
        const auto table = std::ranges::find(Tables, row[0].text, &Table::name);
        if (table == Tables.end()) return "it is another program's database";
        const auto present = database.Columns(table->name);
        for (const auto column : ColumnNames(*table)) {
            // Only missing columns count; a table may have more than the game knows.
            if (!std::ranges::count(present, column)) {
                return fmt::format("its table {} has no column {}", table->name, column);
            }
        }
    }
    // A sound database answers with the single row "ok", a damaged one with a list of what is
    // wrong.
    if (const auto verdict = database.Run("PRAGMA quick_check"); verdict.size() != 1 || verdict[0][0].text != "ok")
        return "it is damaged";
    return std::nullopt;
}

// Both words are stored in the logins table, so changing one would cut the players in existing
// files off from their accounts.
constexpr std::string_view DeviceLogin = "device";
constexpr std::string_view SocialLogin = "social";
constexpr int PlayerIdDigits = 16;
constexpr int TicketDigits = 48;
constexpr int RunDigits = 16;

/// An error that the backend answers with. It is made afresh from literals for each answer: a job that is left to end
/// by itself after the game has quit may still be answering while the program's own objects are being destroyed.
struct Refusal {
    int code;
    const char* name;
    const char* message;

    // A detail takes the place of the message, while the code and the name stay the same.
    Error operator()(std::string detail = {}) const {
        return {code, name, detail.empty() ? message : std::move(detail)};
    }
};

constexpr Refusal NoConnection{2, "ConnectionError", "The backend cannot be reached"};
constexpr Refusal Unavailable{1123, "ServiceUnavailable", "The backend is unavailable"};
// Shares its code with Unavailable, so a caller that goes by the code treats both alike. Complain
// tells them apart by the name.
constexpr Refusal Unusable{Unavailable.code, "UnusableBackendFile", "The backend's file cannot be used"};
constexpr Refusal NotLoggedIn{1074, "NotAuthenticated", "This request needs a login"};
constexpr Refusal WrongTitle{1004, "InvalidTitleId", "The title id is not this backend's"};
constexpr Refusal NoAccount{BackendError::AccountNotFound, "AccountNotFound", "No such account"};
constexpr Refusal BadToken{BackendError::InvalidFacebookToken, "InvalidFacebookToken", "The access token is not valid"};
constexpr Refusal AlreadyLinked{BackendError::AccountAlreadyLinked, "AccountAlreadyLinked",
                                "This account is linked to another social account"};
constexpr Refusal AlreadyClaimed{BackendError::LinkedAccountAlreadyClaimed, "LinkedAccountAlreadyClaimed",
                                 "That social account is linked to another account"};

// What `Fault::Nonsense` makes of each kind of answer.
constexpr const char* Nonsense = "{\"cut off\": [\xff";

// Taken for answers without an overload of their own below, such as Done, which therefore pass
// through Fault::Nonsense unchanged.
template <class T>
void Garble(T&) {}
void Garble(TextMap& map) {
    for (auto& [key, value] : map) value = Nonsense;
}
void Garble(UserData& data) {
    Garble(data.entries);
}
void Garble(LoginResult& login) {
    if (login.userData) Garble(*login.userData);
}
void Garble(ScriptResult& script) {
    script.json = Nonsense;
}
void Garble(std::vector<NewsItem>& news) {
    for (auto& item : news) item.body = Nonsense;
}

// Cuts out what there is of the wanted part and never reads past the list: of 10 entries, start 8
// and count 5 give the last 2. A negative start counts as 0, and a negative count gives nothing.
template <class T>
std::vector<T> Slice(const std::vector<T>& list, int start, int count) {
    const int size = static_cast<int>(list.size());
    start = std::clamp(start, 0, size);
    return {list.begin() + start, list.begin() + start + std::clamp(count, 0, size - start)};
}

}  // namespace

// The file is not touched here: the first work that needs it opens it, so trouble with it shows as
// a failed request. The run's id is drawn anew for each backend and goes with its redemptions.
LocalBackend::LocalBackend(LocalWorld& world, std::filesystem::path file, TitleContent content)
    : _world(world),
      _content(std::move(content)),
      _run(RandomId(RunDigits)),
      _disk(std::make_shared<Disk>(std::move(file))) {}

LocalBackend::~LocalBackend() {
    // The closing job owns its share of the Disk, so it does not need this object, which may be
    // gone when it runs.
    _worker.Stop([disk = std::move(_disk)](std::stop_token) { disk->database.reset(); });
}

// Runs on the worker. Only a result that succeeded is committed; a refusal or an exception leaves
// the transaction to end without it, and so takes back whatever the work had written.
template <class T>
Result<T> LocalBackend::Disk::Perform(bool online, const std::function<Result<T>(Database&)>& work,
                                      std::stop_token stop) {
    if (!online) return NoConnection();
    try {
        if (auto refusal = Open(stop)) return *refusal;
        Database::Transaction transaction(*database);
        Result<T> result = work(*database);
        // Held from the test to the end of the commit. Kill takes the same lock, so once it has
        // returned, nothing more reaches the file.
        const std::scoped_lock commit(committing);
        if (isKilled) return NoConnection();  // Nothing of it is left, nor is anyone there to answer.
        if (result) transaction.Commit();
        return result;
    } catch (const DatabaseError& error) {
        // Trouble with the file itself shuts the backend for good, while any other fails this
        // request alone. The transaction has ended by now, as the exception left its block, so
        // Refuse may drop the database that it referred to.
        if (error.trouble == DatabaseError::Trouble::File) return Refuse(error.what());
        return Unavailable(error.what());
    }
}

// Gives the reason why the file cannot be used, or nothing when it is open. A refusal is
// remembered, so a file that was once refused is not looked at again.
std::optional<Error> LocalBackend::Disk::Open(std::stop_token stop) {
    if (unusable || database) return unusable;
    try {
        // Nothing is written until the file is known to be the game's, so that any other is left as it was.
        std::optional<std::string> refusal;
        Database::LookAt(file, [&](Database& view) { refusal = WhyNotTheGames(view); });
        if (refusal) return Refuse(*refusal);
        // Called again and again while another connection holds the file; true means try once
        // more. The first attempt notes when the wait began, and the lambda keeps that time
        // between calls. It gives up when the worker is told to stop or the time is used up.
        database.emplace(file, "", [this, stop, since = 0.0](int attempt) mutable {
            if (attempt == 0) {
                since = WaitingClock();
                Worker::MarkHeldUp();
            }
            return !stop.stop_requested() && WaitingClock() - since < HeldFileSeconds;
        });
        // Should another program have made the file since.
        if (const auto late = WhyNotTheGames(*database)) return Refuse(*late);
        database->Execute(Schema().c_str());
    } catch (const DatabaseError& error) {
        // The connection may be open but still without its schema. Left in place, it would make
        // the next Open report that all is ready.
        database.reset();
        if (error.trouble == DatabaseError::Trouble::Passing) throw;  // Worth another try with the next request.
        return Refuse(error.what());
    }
    return {};
}

Error LocalBackend::Disk::Refuse(std::string reason) {
    database.reset();
    unusable = Unusable(std::move(reason));
    return *unusable;
}

// Only differences between two readings count. In a stepped run the wait is measured in the game's
// frames, so that a slow or fast machine does not change when it gives up.
double LocalBackend::Disk::WaitingClock() const {
    if (isStepped) return steppedSeconds;
    return std::chrono::duration<double>(Worker::Clock::now().time_since_epoch()).count();
}

// Waits for a commit that is under way, which still counts. Work that comes to its commit later is
// answered as if there were no connection.
void LocalBackend::Kill() {
    const std::scoped_lock commit(_disk->committing);
    _disk->isKilled = true;
}

// The clock is moved on before the wait, so that work held up by a locked file sees time pass and
// can give up.
void LocalBackend::CatchUp(float frameSeconds) {
    _disk->isStepped = true;
    _disk->steppedSeconds = _disk->steppedSeconds + frameSeconds;
    _worker.CatchUp(Patience);
}

void LocalBackend::Complain(const Error& failure) {
    // The name is tested first, so that other failures do not use up the one message.
    if (failure.name != Unusable.name || std::exchange(_hasComplained, true)) return;
    Engine::Log::Error("The cloud file {} cannot be used ({}). The game plays on offline and leaves the file as it is.",
                       _disk->file.string(), failure.message);
}

// Called on the game's side. What depends on the moment of the request is read here and copied,
// and the worker sees only those copies.
template <class T>
void LocalBackend::Answer(std::string_view operation, Reply<T> reply, std::function<Result<T>(Database&)> work) {
    const Fault fault = _world.faults.For(operation);
    // Neither the work nor the reply ever takes place.
    if (fault == Fault::Stall) return;
    // Shared by the two callbacks: the work fills it, and the reply, which comes after, empties
    // it.
    const auto outcome = std::make_shared<std::optional<Result<T>>>();
    auto perform = [disk = _disk, fault, online = _world.IsOnline(), outcome,
                    work = std::move(work)](std::stop_token stop) {
        // Fault::Fail skips the work altogether, so the file stays as it was. Under
        // Fault::LoseAnswer the work is done and kept, and only the reply is dropped.
        outcome->emplace(fault == Fault::Fail ? Result<T>(Unavailable()) : disk->Perform(online, work, stop));
    };
    _worker.Post(std::move(perform), [this, fault, outcome, reply = std::move(reply)] {
        Result<T> result = std::move(outcome->value());
        if (!result) Complain(result.Failure());
        if (fault == Fault::LoseAnswer) return;
        if (result && fault == Fault::Nonsense) {
            // Spoils a copy after the commit, so the file keeps the sound data.
            T value = *result;
            Garble(value);
            result = std::move(value);
        }
        // Set before the reply is called, so that requests made from within it already belong to
        // the player. A login that failed or whose answer was lost leaves the former session in
        // place.
        if constexpr (std::is_same_v<T, LoginResult>) {
            if (result) _session = result->playerId;
        }
        if (reply) reply(result);
    });
}

// The session is copied when the request is made. A request sent right after a login, before its
// answer has come, is therefore refused even though the worker performs the login first.
template <class T>
void LocalBackend::AnswerPlayer(std::string_view operation, Reply<T> reply,
                                std::function<Result<T>(Database&, Player)> work) {
    Answer<T>(operation, std::move(reply),
              [player = _session, work = std::move(work)](Database& database) -> Result<T> {
                  // Refused within the work rather than at once, so that this answer too arrives
                  // later, and a fault or a missing connection takes precedence.
                  if (player.empty()) return NotLoggedIn();
                  return work(database, player);
              });
}

void LocalBackend::LogInWithDevice(const DeviceIdentity& device, const LoginOptions& options,
                                   Reply<LoginResult> reply) {
    Answer<LoginResult>("LogInWithDevice", std::move(reply),
                        [=, titleId = _content.titleId, seed = _world.seed](Database& database) {
                            return LogIn(database, DeviceLogin, device.id, device.model, options, titleId, seed);
                        });
}

void LocalBackend::LogInWithFacebook(const std::string& accessToken, const LoginOptions& options,
                                     Reply<LoginResult> reply) {
    // The token is judged here, by the server's time at the request. The worker gets only the user
    // that it names, or nothing.
    Answer<LoginResult>("LogInWithFacebook", std::move(reply),
                        [=, user = Verify(accessToken), titleId = _content.titleId,
                         seed = _world.seed](Database& database) -> Result<LoginResult> {
                            if (!user) return BadToken();
                            return LogIn(database, SocialLogin, user->id, user->fullName, options, titleId, seed);
                        });
}

// Everything that can refuse comes before the first write. An account that exists is used whether
// or not the options ask for one to be created.
Result<LoginResult> LocalBackend::LogIn(Database& database, std::string_view kind, const std::string& id,
                                        const std::string& name, const LoginOptions& options,
                                        const std::string& titleId, std::uint32_t seed) {
    if (options.titleId != titleId) return WrongTitle();
    const auto account = AccountOf(database, kind, id);
    if (!account && !options.createAccount) return NoAccount();

    // The ticket is drawn anew for each login and not stored; later requests go by the session's
    // player id.
    LoginResult login{.sessionTicket = RandomId(TicketDigits),
                      .playerId = account ? *account : NewPlayerId(database, seed),
                      .newlyCreated = !account};
    if (login.newlyCreated) {
        database.Run("INSERT INTO accounts (id) VALUES (?)", {login.playerId});
        database.Run("INSERT INTO logins VALUES (?, ?, ?, ?)", {kind, id, name, login.playerId});
    }
    if (options.getUserData) login.userData = ReadUserData(database, login.playerId);
    return login;
}

std::string LocalBackend::NewPlayerId(Database& database, std::uint32_t seed) {
    // The loading screen shows it: on a fresh file, a seeded run's first player has the same id each time.
    const auto accounts = static_cast<std::uint32_t>(database.Run("SELECT count(*) FROM accounts").at(0).at(0).number);
    // On an empty file the first try is drawn from the seed, 0 and 0, and the second from the
    // seed, 0 and 1 if that id is taken. With one account in the file the tries start from the
    // seed, 1 and 0.
    for (std::uint32_t draw = 0;; ++draw) {
        std::string id = SeededId(PlayerIdDigits, {seed, accounts, draw});
        if (database.Run("SELECT 1 FROM accounts WHERE id = ?", {id}).empty()) return id;
    }
}

void LocalBackend::LinkFacebookAccount(const std::string& accessToken, Reply<Done> reply) {
    AnswerPlayer<Done>(
        "LinkFacebookAccount", std::move(reply),
        [=, user = Verify(accessToken)](Database& database, Player player) -> Result<Done> {
            if (!user) return BadToken();
            const auto owner = AccountOf(database, SocialLogin, user->id);
            // The order decides the answer. Linking the same social account again succeeds and
            // changes nothing. A player who has another one hears AlreadyLinked, even if the new
            // one also belongs to somebody else; AlreadyClaimed is left for a player who has none.
            if (owner == player) return Done{};
            if (FacebookOf(database, player)) return AlreadyLinked();
            if (owner) return AlreadyClaimed();
            database.Run("INSERT INTO logins VALUES (?, ?, ?, ?)", {SocialLogin, user->id, user->fullName, player});
            return Done{};
        });
}

void LocalBackend::UnlinkDevice(const std::string& deviceId, Reply<Done> reply) {
    AnswerPlayer<Done>("UnlinkDevice", std::move(reply), [=](Database& database, Player player) {
        // The account is part of the condition, so a player can only remove a device of their own.
        // Removing one that is not there succeeds as well.
        database.Run("DELETE FROM logins WHERE kind = ? AND id = ? AND account = ?", {DeviceLogin, deviceId, player});
        return Done{};
    });
}

void LocalBackend::AddGenericId(const std::string& serviceName, const std::string& userId, Reply<Done> reply) {
    AnswerPlayer<Done>("AddGenericId", std::move(reply), [=](Database& database, Player player) {
        // The key is the account and the service, so a second id for the same service takes the
        // place of the first.
        database.Run("REPLACE INTO generic_ids VALUES (?, ?, ?)", {player, serviceName, userId});
        return Done{};
    });
}

void LocalBackend::GetUserData(std::optional<std::uint32_t> knownVersion, Reply<UserData> reply) {
    AnswerPlayer<UserData>("GetUserData", std::move(reply), [=](Database& database, Player player) {
        UserData data = ReadUserData(database, player);
        // With version 4 in the file, a caller that knows 4 gets the version and no entries, and
        // one that knows 3 gets them all. Without a known version the two are never equal, so
        // everything is sent.
        if (knownVersion == data.version) data.entries.clear();
        return data;
    });
}

// Keys that are not named keep their values. The version goes up by one for each call, not for
// each entry: from 4, a call with three entries answers 5.
void LocalBackend::UpdateUserData(const TextMap& entries, Reply<std::uint32_t> reply) {
    AnswerPlayer<std::uint32_t>(
        "UpdateUserData", std::move(reply), [=](Database& database, Player player) -> Result<std::uint32_t> {
            const auto version = database.Run(
                "UPDATE accounts SET data_version = data_version + 1 WHERE id = ? RETURNING data_version", {player});
            // No row came back, so the session's account is not in this file, and nothing may be
            // stored under it.
            if (version.empty()) return NoAccount();
            for (const auto& [key, value] : entries) {
                database.Run("REPLACE INTO user_data VALUES (?, ?, ?)", {player, key, value});
            }
            return static_cast<std::uint32_t>(version[0][0].number);
        });
}

// The time and the rewards are those of the moment of the request, however long the worker takes
// to reach it. The unnamed flag has no effect here.
void LocalBackend::ExecuteCloudScript(const std::string& function, const std::string& parameterJson, bool,
                                      Reply<ScriptResult> reply) {
    AnswerPlayer<ScriptResult>(
        "ExecuteCloudScript", Confirming(function, std::move(reply)),
        [=, now = _world.ServerTime(), rewards = _content.rewardsJson, run = _run](Database& database, Player player) {
            return RunCloudScript(function, parameterJson, {database, player, now, rewards, run});
        });
}

// Wraps the reply of a redemption so that it is confirmed in a second step; other functions keep
// their reply as it is. The player is copied now, so a change of login in the meantime does not
// confirm it for somebody else.
Reply<ScriptResult> LocalBackend::Confirming(const std::string& function, Reply<ScriptResult> reply) {
    if (!IsRedemption(function)) return reply;
    return [this, player = _session, reply = std::move(reply)](const Result<ScriptResult>& script) {
        // Only once the game has handled the answer, which credits and saves what it grants, and that save is on the
        // disk: a game that ends before then, however it ends, finds the rewards offered again.
        if (script && !script->error) {
            // Listed before the reply is called, so that a save made within the reply already
            // finds it waiting.
            _unsaved.push_back([this, player, answer = script->json] {
                // Goes straight to the worker, past Answer, and counts as online: no fault or lost
                // connection set for the game's requests can hold it back, and nobody waits for an
                // answer.
                _worker.Post([disk = _disk, player, answer, run = _run](std::stop_token stop) {
                    disk->Perform<Done>(
                        true,
                        [&](Database& database) {
                            ConfirmRedemption({database, player, {}, {}, run}, answer);
                            return Done{};
                        },
                        stop);
                });
            });
        }
        if (reply) reply(script);
        // Where no one reports finished saves, the end of the reply stands for one.
        if (!_awaitsSaves) SaveWritten();
    };
}

void LocalBackend::SaveWritten() {
    // The list is emptied before the first confirmation goes out, so each is sent once however
    // often this is called.
    for (const auto& confirm : std::exchange(_unsaved, {})) confirm();
}

void LocalBackend::GetTitleData(const std::vector<std::string>& keys, Reply<TextMap> reply) {
    AnswerPlayer<TextMap>("GetTitleData", std::move(reply), [=, all = _content.titleData](Database&, Player) {
        TextMap data = all;
        // No keys means all the data. A key that does not exist is simply absent from the answer.
        if (!keys.empty())
            std::erase_if(data, [&](const auto& entry) { return !std::ranges::count(keys, entry.first); });
        return data;
    });
}

void LocalBackend::GetTitleNews(int maxEntries, Reply<std::vector<NewsItem>> reply) {
    AnswerPlayer<std::vector<NewsItem>>("GetTitleNews", std::move(reply), [=, news = _content.news](Database&, Player) {
        return Slice(news, 0, maxEntries);
    });
}

void LocalBackend::GetTime(Reply<UtcTime> reply) {
    // Read when the request is made, so a wait on the worker makes the answer older by that much.
    AnswerPlayer<UtcTime>("GetTime", std::move(reply), [now = _world.ServerTime()](Database&, Player) { return now; });
}

void LocalBackend::GetContentUrl(const std::string& key, Reply<std::string> reply) {
    AnswerPlayer<std::string>("GetContentUrl", std::move(reply),
                              [address = _content.contentHost + "/" + key](Database&, Player) { return address; });
}

// Any account may be asked for, not only the player's own. One without a social account is
// answered with that part empty.
void LocalBackend::GetAccountInfo(const std::string& playerId, Reply<AccountInfo> reply) {
    AnswerPlayer<AccountInfo>("GetAccountInfo", std::move(reply),
                              [=](Database& database, Player) -> Result<AccountInfo> {
                                  if (database.Run("SELECT 1 FROM accounts WHERE id = ?", {playerId}).empty())
                                      return NoAccount();
                                  return AccountInfo{playerId, FacebookOf(database, playerId)};
                              });
}

// Everyone else in the file with a social account counts as a friend, but only for a player who
// has one too.
void LocalBackend::GetFriends(Reply<std::vector<AccountInfo>> reply) {
    AnswerPlayer<std::vector<AccountInfo>>("GetFriends", std::move(reply), [](Database& database, Player player) {
        std::vector<AccountInfo> friends;
        if (!FacebookOf(database, player)) return friends;
        const auto rows = database.Run(
            "SELECT account, id, name FROM logins WHERE kind = ? AND account != ? ORDER BY id", {SocialLogin, player});
        for (const auto& row : rows) friends.push_back({row[0].text, FacebookInfo{row[1].text, row[2].text}});
        return friends;
    });
}

void LocalBackend::UpdateStatistic(const std::string& statistic, int value, Reply<Done> reply) {
    AnswerPlayer<Done>("UpdateStatistic", std::move(reply), [=](Database& database, Player player) {
        // Keeps the best value: after 120, a 90 changes nothing and a 150 replaces it. The row
        // itself stays, which Ranking relies on to order equal values.
        database.Run("INSERT INTO statistics VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = max(value, ?3)",
                     {player, statistic, value});
        return Done{};
    });
}

// Positions count from 0: of 30 rows, start 25 with at most 10 results gives positions 25 to 29.
void LocalBackend::GetLeaderboard(const LeaderboardQuery& query, int startPosition,
                                  Reply<std::vector<LeaderboardRow>> reply) {
    AnswerPlayer<std::vector<LeaderboardRow>>(
        "GetLeaderboard", std::move(reply), [=](Database& database, Player player) {
            return Slice(Ranking(database, player, query), startPosition, query.maxResults);
        });
}

void LocalBackend::GetLeaderboardAroundPlayer(const LeaderboardQuery& query, Reply<std::vector<LeaderboardRow>> reply) {
    AnswerPlayer<std::vector<LeaderboardRow>>(
        "GetLeaderboardAroundPlayer", std::move(reply), [=](Database& database, Player player) {
            const auto rows = Ranking(database, player, query);
            const auto own = std::ranges::find(rows, player, &LeaderboardRow::playerId);
            // A player without a value for this statistic has no place to look around, and gets an
            // empty list.
            if (own == rows.end()) return std::vector<LeaderboardRow>{};
            // Keeps the page full near the end of the list. With 20 rows and 5 results, position
            // 10 gives 8 to 12, and position 19 gives 15 to 19, not 17 to 19. A start below 0, for
            // the first places or a short list, is raised to 0 by Slice.
            const int lastStart = static_cast<int>(rows.size()) - query.maxResults;
            return Slice(rows, std::min(own->position - query.maxResults / 2, lastStart), query.maxResults);
        });
}

// The kind and the id form the key of the table, so there is one row at most.
std::optional<std::string> LocalBackend::AccountOf(Database& database, std::string_view kind, const std::string& id) {
    const auto rows = database.Run("SELECT account FROM logins WHERE kind = ? AND id = ?", {kind, id});
    if (rows.empty()) return std::nullopt;
    return rows[0][0].text;
}

std::optional<FacebookInfo> LocalBackend::FacebookOf(Database& database, Player player) {
    const auto rows = database.Run("SELECT id, name FROM logins WHERE kind = ? AND account = ?", {SocialLogin, player});
    if (rows.empty()) return std::nullopt;
    return FacebookInfo{rows[0][0].text, rows[0][1].text};
}

std::optional<FacebookInfo> LocalBackend::Verify(const std::string& accessToken) const {
    const auto token = LocalToken::Read(accessToken);
    // A token that expires at this very moment is already too old. Unreadable and expired ones are
    // not told apart.
    if (!token || token->expires <= _world.ServerTime()) return std::nullopt;
    return token->user;
}

// An account that is not in the file gives no entries and leaves the version at its default.
UserData LocalBackend::ReadUserData(Database& database, Player player) {
    UserData data;
    for (const auto& row : database.Run("SELECT data_version FROM accounts WHERE id = ?", {player})) {
        data.version = static_cast<std::uint32_t>(row[0].number);
    }
    for (const auto& row : database.Run("SELECT key, value FROM user_data WHERE account = ?", {player})) {
        data.entries[row[0].text] = row[1].text;
    }
    return data;
}

// Lists the whole statistic from the highest value down. Among equals, the one whose row was made
// first stands first.
std::vector<LeaderboardRow> LocalBackend::Ranking(Database& database, Player player, const LeaderboardQuery& query) {
    const bool hasFriends = FacebookOf(database, player).has_value();
    std::vector<LeaderboardRow> ranking;
    for (const auto& row : database.Run(
             "SELECT account, value FROM statistics WHERE name = ? ORDER BY value DESC, rowid", {query.statistic})) {
        const std::string& account = row[0].text;
        if (query.friendsOnly && account != player && !(hasFriends && FacebookOf(database, account))) continue;
        // The position is the number of rows kept so far, so those left out leave no gap: if the
        // second of three is no friend, the third gets position 1.
        ranking.push_back({account, static_cast<int>(ranking.size()), static_cast<int>(row[1].number)});
    }
    return ranking;
}

}  // namespace Platform
