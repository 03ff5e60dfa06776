#pragma once

#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "level/patrons/PatronManager.h"
#include "level/session/ModuleDataController.h"
#include "level/session/ModuleManager.h"
#include "persistence/PlayerDataController.h"
#include "support/GameTest.h"

namespace Fizzwick2 {

/// Keeps every signal of one type from its creation on.
template <class Signal>
struct Heard : Object {
    Heard() {
        MessageBroker::Receive<Signal>(this, [this](const Signal& signal) { all.push_back(signal); });
    }
    int Count() const { return static_cast<int>(all.size()); }
    const Signal& Last() const { return all.at(all.size() - 1); }

    std::vector<Signal> all;
};

/// A level running in the real game, to a script of the test's own. Items are handed to patrons ready made; coins,
/// thieves and loiterers are tapped on the screen.
///
/// On the first level a red or a blue flask costs 6 and restores 6 seconds; Bart waits 38 seconds, tips 18 percent and
/// gives 3 XP and 2 PP.
class LevelTest : public Testing::GameTest {
protected:
    /// Starts the game and opens the shop. The script holds fields of a level's table; without one the level is itself.
    void Open(std::string script = {}, std::string level = "1:1");
    /// Plays the same level again, with the save as it is now.
    void Replay();
    /// So many visits of Bart, at once, each for those orders.
    static std::string Barts(int count, std::string_view orders = "red");

    void Wait(float seconds) { _driver->Wait(seconds); }
    void WaitFor(const std::function<bool()>& condition, float seconds = 20);
    std::vector<Ref<Patron>> WaitingPatrons() const;
    /// Waits until somebody has ordered.
    Ref<Patron> NextPatron();
    static Ref<Draggable> MakeItem(int orderValue);
    /// False if the item is refused.
    static bool Serve(Ref<Patron> patron, int orderValue);
    /// Waits until the patron has paid.
    Ref<Payment> ServeFully(Ref<Patron> patron);
    /// Taps so many world units above its origin.
    void Tap(Ref<Component> target, float height = 0);
    void Pause() { Component::Publish(PauseGameAction{}); }
    void Resume() { Component::Publish(ResumeGameAction{}); }
    const ResultsStartSignal& AwaitResults(float seconds = 20);

    static Ref<ModuleManager> Session();
    static Ref<PatronManager> Counter();
    static const GameStats& Day() { return *Session()->Level().dayData; }
    static int LimitDisplay() { return ModuleDataController::Get().LimitDisplay().Value(); }
    /// How many lines of the log have begun like that.
    int Logged(std::string_view beginning) const;

    PlayerDataController& _player = PlayerDataController::Get();
    VenueDataController& _venues = VenueDataController::Get();
    WorkerDataController& _workers = WorkerDataController::Get();
    StatsDataController& _stats = StatsDataController::Get();
    /// Runs just before each level is set up: the place to hire workers and buy upgrades.
    std::function<void()> _prepare = [] {};
    std::optional<Heard<ResultsStartSignal>> _results;

private:
    void OpenShop();

    Object _owner;
    std::vector<std::string> _log;
    Log::Listener _listener{[this](Log::Level, std::string_view line) { _log.emplace_back(line); }};
};

}  // namespace Fizzwick2
