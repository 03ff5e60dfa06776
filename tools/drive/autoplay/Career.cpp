// A whole career in the first venue: a newcomer who also spends what the levels pay.

#include <algorithm>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/autoplay/Newcomer.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "level/LevelSignals.h"
#include "persistence/PlayerDataController.h"
#include "screens/map/venue/Recommender.h"

namespace Drive {
namespace {

using namespace Engine;
using namespace Fizzwick2;

constexpr int MostPlays = 60;
constexpr int MostMovesPerPlay = 800;
constexpr float WindowSeconds = 0.6f;

bool CanTouch(std::string_view target) {
    const auto seen = FindTarget(target);
    return seen && !seen->IsCovered();
}

/// False if the target is not there to be pressed.
bool Press(Driver& driver, std::string_view target) {
    if (!CanTouch(target)) return false;
    driver.Tap(Aim(target).rect.Center());
    driver.Wait(WindowSeconds);
    return true;
}

/// Pulls the venue screen's list back to its top, then down until the cell is well in view.
void ScrollTo(Driver& driver, std::string_view cell) {
    const Vec2 size(Screen::Width(), Screen::Height());
    const Vec2 low = size * Vec2(0.3f, 0.2f);
    const Vec2 high = size * Vec2(0.3f, 0.45f);
    const auto isInReach = [&] {
        return CanTouch(cell) && Aim(cell).rect.Center().y > low.y && Aim(cell).rect.Center().y < size.y * 0.7f;
    };
    for (const auto& [from, to] : {std::pair(high, low), std::pair(low, high)}) {
        for (int pull = 0; pull < 16 && !isInReach(); ++pull) {
            driver.Touch(0, TouchPhase::Began, from);
            driver.Touch(0, TouchPhase::Moved, Lerp(from, to, 0.2f));
            driver.Touch(0, TouchPhase::Moved, to);
            driver.Wait(0.3f);
            driver.Touch(0, TouchPhase::Ended, to);
            driver.Wait(0.3f);
        }
    }
}

/// What a tab recommends, or else its cheapest upgrade, if the player can pay for that.
std::optional<ShopEntry> Choose(ShopPurchaseType type) {
    const VenueData& venue = *VenueDataController::Get().VenueDataForIndex(0);
    std::vector<ShopEntry> entries = ShopEntry::All(venue, type);
    Recommender advice(type == ShopPurchaseType::ShopItem ? venue.shopItemRecommendations
                                                          : venue.furnishingRecommendations);
    advice.UpdateRecommendedList(entries);
    std::erase_if(entries, [](const ShopEntry& entry) { return !entry.IsUnlocked() || entry.IsMaxed(); });
    const auto best = std::ranges::min_element(
        entries, {}, [&](const ShopEntry& entry) { return advice.Recommends(entry) ? 0 : entry.Level() + 1; });
    return best != entries.end() && best->CanBuy() ? std::optional(*best) : std::nullopt;
}

std::optional<ShopEntry> NextPurchase() {
    const auto item = Choose(ShopPurchaseType::ShopItem);
    return item ? item : Choose(ShopPurchaseType::Furnishing);
}

/// One move on the way to the shop, in it or out of it; false if there is none. A celebration or a lesson may come
/// between any two, so it keeps no plan.
bool ShopOnce(Driver& driver, int& upgrades) {
    const bool isFree = HasArrived() && !IsInLesson() &&
                        OnBoardingController::Get().CurrentStep() == FW2OnBoardingStep::DavezizeFreeControlStart;
    if (!isFree) return false;
    if (Press(driver, "ShopWindow/Close")) return true;

    const auto entry = NextPurchase();
    if (!entry) return Press(driver, "CloseVenue");
    if (!Press(driver, entry->Furnishing() ? "FurnishingsTab" : "ShopTab")) return Press(driver, "OpenVenue");

    const int level = entry->Level();
    ScrollTo(driver, entry->Data().itemKey);
    if (Press(driver, entry->Data().itemKey) && Press(driver, "Buy")) upgrades += entry->Level() - level;
    return true;
}

const Command Career("career", [](Driver& driver, const Arguments& arguments) {
    const int levels = static_cast<int>(arguments.Number(0, Constants::LEVEL_COUNT_PER_VENUE));
    std::string stars;  // A digit for each play.
    int upgrades = 0;
    int moves = 0;
    Object listener;
    MessageBroker::Receive<ResultsStartSignal>(&listener, [&](const ResultsStartSignal& results) {
        stars += std::to_string(results.didComplete ? results.goalProgress.starCount : 0);
        moves = 0;
    });

    const DateTime start = driver.TrueTime();
    while (LevelsWon() < levels) {
        const std::string did = ShopOnce(driver, upgrades) ? "shopping" : FollowOnce(driver);
        if (++moves > MostMovesPerPlay || std::ssize(stars) > MostPlays)
            throw std::runtime_error(fmt::format("Stuck at '{}' after plays with the stars {}", did, stars));
    }
    return Json{{"plays", stars.size()},
                {"stars", stars},
                {"upgrades", upgrades},
                {"coins", PlayerDataController::Get().Coins()},
                {"minutes", RoundToInt((driver.TrueTime() - start).TotalMinutes())}};
});

}  // namespace
}  // namespace Drive
