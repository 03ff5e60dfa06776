// Components for a developer's own scene. Bind their methods to buttons and read the findings in the log.

#include <limits>
#include <map>

#include "engine/core/Clock.h"
#include "gamedata/workers/WorkerDataController.h"
#include "persistence/DataManager.h"
#include "persistence/Json.h"

namespace Fizzwick2 {

/// Writes and reads the player's save file on demand.
class CheatWindow : public Component {
    static constexpr int PlayerSlot = 0;

    void SaveData() { DataManager::Instance()->SaveData(PlayerSlot); }
    void LoadData() { DataManager::Instance()->LoadData(PlayerSlot); }

    REFLECT(CheatWindow, Component, SaveData, LoadData);
};

/// Gives a worker experience, and tells where that leaves them.
class WorkerTester : public Component {
    void EarnExp() {
        WorkerDataController::Get().EarnWorkerExp(_workerId, _experience);
        Log::Info("Added Worker {} {} Experience", EnumName(_workerId), _experience);
        CheckWorkerLevel();
    }

    void CheckWorkerLevel() {
        const LevelExpInfo info = WorkerDataController::Get().WorkerLevelInfo(_workerId);
        Log::Info("Worker {} Details\nCurrent Level: {}\nCurrent Exp: {}\nNext Exp: {}\n", EnumName(_workerId),
                  info.CurrentLevel(), info.CurrentExperience(), info.NextLevelRequirement());
    }

    WorkerId _workerId{};
    std::uint64_t _experience = 0;

    REFLECT(WorkerTester, Component, _workerId, _experience, EarnExp, CheckWorkerLevel);
};

/// Tells when the current week began.
class VenueDataTester : public Component {
    void TestTime() {
        const DateTime now = Clock::Now();
        Log::Info("------TIMES------\nNOW: {}\nNEXT: {}\n------TIMES------", now.ToString(),
                  now.StartOfWeek(DayOfWeek::Monday).ToString());
    }

    REFLECT(VenueDataTester, Component, TestTime);
};

/// Tells what date a text is taken for.
class Tester : public Component {
    static DateTime TryMe(std::string_view text) {
        for (const char* pattern : {R"(yyyy-MM-dd\THH:mm:ss\Z)", "MM/dd/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss"}) {
            if (const auto exact = DateTime::ParseExact(text, pattern)) return *exact;
        }
        if (const auto lenient = DateTime::Parse(text)) return *lenient;
        Log::Info("Cannot Parse Date Time");
        return Clock::Now();
    }

    void TryParseMe() { Log::Info("ParseMe: {} {}", _parseMe, TryMe(_parseMe).ToString()); }

    void TryParse() {
        Log::Info("TRY 1: {}\nTRY 2: {}", TryMe("09/13/2019 09:40:06").ToString(),
                  TryMe("13/09/2019 10:07:26 AM").ToString());
    }

    /// Keeps to 16 bits as the save's counters do, by clamping.
    void SetUValue(int newValue) {
        _uValue = static_cast<std::uint16_t>(std::clamp<int>(newValue, 0, std::numeric_limits<std::uint16_t>::max()));
        Log::Info("AAAA {}", _uValue);
    }

    /// Keeps to 16 bits by cutting the high ones off.
    void SetUshortValue() { SetUValue(static_cast<std::uint16_t>(_value)); }

    void increment() {
        const int sum = _value + _uValue;
        Log::Info("AAAA: {}", sum);
        SetUValue(sum);
    }

    std::string _parseMe;
    int _value = 0;
    std::uint16_t _uValue = 0;

    REFLECT(Tester, Component, _parseMe, _value, _uValue, TryParseMe, TryParse, SetUshortValue, increment);
};

/// Shows how the backend's copy writes a map whose keys are not texts.
class SaveTester : public Component {
    void TestString() {
        const std::map<int, int> numbers{{0, 3}, {1, 4}};
        Log::Info("RESULT PARSING {} :\n\n{}\n\n", "map<int, int>",
                  ToJson(numbers, FW2SerializerStrategy::DeclaredFields));
    }

    REFLECT(SaveTester, Component, TestString);
};

REGISTER_COMPONENT(CheatWindow);
REGISTER_COMPONENT(WorkerTester);
REGISTER_COMPONENT(VenueDataTester);
REGISTER_COMPONENT(Tester);
REGISTER_COMPONENT(SaveTester);

}  // namespace Fizzwick2
