// The commands that try the whole game: its economy, and what survives a kill.

#include "commerce/store/PurchaseManager.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/autoplay/Newcomer.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "framework/NavigationSignals.h"
#include "framework/SystemRoot.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/dialogue/LevelProgressionController.h"
#include "persistence/PlayerDataController.h"
#include "platform/desktop/DesktopServices.h"
#include "screens/map/shop/ShopEntry.h"

namespace Drive {
namespace {

using namespace Engine;
using namespace Fizzwick2;

void AwaitArrival(Driver& driver) {
    if (!driver.WaitUntil(HasArrived, 60)) throw std::runtime_error("The game is still loading");
}

/// Mostly something that is meant to be touched, and otherwise anywhere.
Vec2 RandomPoint(RandomStream& random) {
    std::vector<Sighting> touchables = LookAround();
    std::erase_if(touchables, [](const Sighting& sighting) { return !sighting.touchable; });
    if (touchables.empty() || random.Range(0, 4) == 0) return Vec2{random.Value(), random.Value()} * Screen::Size();
    return touchables[random.Range(0, static_cast<int>(touchables.size()))].rect.Center();
}

void MonkeyOnce(Driver& driver, RandomStream& random) {
    const int roll = random.Range(0, 100);
    const Vec2 point = RandomPoint(random);
    if (roll < 55) {
        driver.Tap(point);
    } else if (roll < 85) {
        driver.Drag(point, RandomPoint(random), random.Range(0.0f, 0.3f));
    } else if (roll < 95) {
        driver.Touch(1, TouchPhase::Began, point);
        MonkeyOnce(driver, random);
        driver.Touch(1, TouchPhase::Ended, RandomPoint(random));
    } else if (roll < 99) {
        Input::QueueKey(Key::Back);
    } else {
        driver.SetSuspended(true);
        driver.Wait(random.Range(0.0f, 2.0f));
        driver.SetSuspended(false);
    }
    driver.Wait(random.Range(0.0f, 0.4f));
}

/// What the player holds, but for mana, which grows by itself.
struct Holdings {
    int coins = 0;
    int gems = 0;
    int doublers = 0;
    std::map<ChestType, int> chests;

    static Holdings Now() {
        const auto& player = PlayerDataController::Get();
        Holdings held{player.Coins(), player.Premium(), player.CoinDoubler(), {}};
        for (const auto& [type, count] : player.SaveData().Resources().Chests()) {
            if (count.Value() > 0) held.chests[type] = count.Value();
        }
        return held;
    }

    bool operator==(const Holdings&) const = default;

    std::string Describe() const {
        std::string chestCounts;
        for (const auto& [type, count] : chests) chestCounts += fmt::format(", {} {}", count, EnumName(type));
        return fmt::format("{} coins, {} gems, {} doublers{}", coins, gems, doublers, chestCounts);
    }
};

/// Closes the game, starts it again, and checks that the player holds what they held.
void RestartKeepingHoldings(Driver& driver) {
    if (!HasArrived()) return driver.Restart();
    const Holdings before = Holdings::Now();
    driver.Restart();
    AwaitArrival(driver);
    if (const Holdings after = Holdings::Now(); after != before) {
        throw std::runtime_error(
            fmt::format("A restart changed what the player holds from {} to {}", before.Describe(), after.Describe()));
    }
}

/// Where the back key comes to rest: the quit dialog over the menu or the map, or a level's pause menu.
bool IsAtTheBottom() {
    return FindTarget("QuitDialog").has_value() || FindTarget("PauseMenu/Frame/Close").has_value();
}

std::string DescribeScreen() {
    std::vector<std::string> touchables;
    for (const Sighting& sighting : LookAround()) {
        if (sighting.touchable && !sighting.IsCovered()) touchables.push_back(sighting.object->Path());
    }
    touchables.resize(std::min<std::size_t>(touchables.size(), 8));
    return fmt::format("the scenes {} with {}", fmt::join(Scenes::LoadedNames(), ", "), fmt::join(touchables, ", "));
}

/// Presses a button that leaves a screen, such as the results' way home; false if there is none.
bool TapAnExit(Driver& driver) {
    for (const std::string_view exit : {"Home", "Close"}) {
        if (const auto button = FindTarget(exit); button && button->touchable && !button->IsCovered()) {
            driver.Tap(button->rect.Center());
            return true;
        }
    }
    return false;
}

/// Goes back, or leaves by a button where the back key is refused, or else does what a player would, until nothing
/// but the bottom is left, and closes that too. Throws if it gets nowhere.
void LeaveEverything(Driver& driver) {
    constexpr int MostTries = 30;
    constexpr float WaitSeconds = 1.5f;
    for (int tries = 0; tries < MostTries; ++tries) {
        if (!HasArrived()) {
            AwaitArrival(driver);
            continue;
        }
        const bool isAtTheBottom = IsAtTheBottom();
        if (isAtTheBottom || tries % 3 != 2) {
            Input::QueueKey(Key::Back);
        } else if (!TapAnExit(driver)) {
            FollowOnce(driver);
        }
        driver.Wait(WaitSeconds);
        if (isAtTheBottom) return;
    }
    throw std::runtime_error("Nothing leads out of " + DescribeScreen());
}

/// Random touches, with a check now and then that everything can be left and that a restart keeps the holdings.
const Command Monkey("monkey", [](Driver& driver, const Arguments& arguments) {
    const TimeSpan checkInterval = TimeSpan::FromSeconds(90);
    const DateTime end = driver.TrueTime() + TimeSpan::FromSeconds(arguments.Number(0));
    RandomStream random(Runtime::Use<LaunchOptions>().seed + static_cast<std::uint32_t>(Time::Frame()));
    int left = 0;
    int restarts = 0;
    for (DateTime check = driver.TrueTime() + checkInterval; driver.TrueTime() < end;) {
        MonkeyOnce(driver, random);
        if (Application::WantsToQuit()) {
            RestartKeepingHoldings(driver);
            ++restarts;
        } else if (driver.TrueTime() >= check) {
            LeaveEverything(driver);
            ++left;
            if (random.Range(0, 3) == 0) {
                RestartKeepingHoldings(driver);
                ++restarts;
            }
            check = driver.TrueTime() + checkInterval;
        }
    }
    return Json{{"left", left}, {"restarts", restarts}};
});

/// Starts the level again with everything upgraded that it has.
const Command Maxed("maxed", [](Driver& driver, const Arguments&) {
    auto& venues = VenueDataController::Get();
    const int venueID = LevelProgressionController::Get().GetActiveVenue();
    const int played = venues.FurthestLevelCompleted(venueID);
    const VenueData& venue = *venues.VenueDataForIndex(venueID);
    for (const auto& item : venue.shopItems.Items()) {
        if (item.MeetsLevelRequirement(played)) venues.SetShopItemLevel({venueID, item.saveIndex}, item.maxLevel);
    }
    for (const auto& item : venue.furnishings.Items()) {
        if (item.MeetsLevelRequirement(played)) venues.SetFurnishingLevel({venueID, item.saveIndex}, item.maxLevel);
    }
    MessageBroker::Publish(
        EnterGameSignal{static_cast<std::uint16_t>(venueID), LevelProgressionController::Get().GetActiveLevel()});
    driver.Wait(1);
    AwaitArrival(driver);
    return Json();
});

/// What must hold once the game is back after a kill; it throws a sentence if not. Empty if nothing was bought.
using Expectation = std::function<void()>;

/// Gems from the store, which the player confirms or not. Once confirmed they must arrive, and only once.
Expectation BuyGems(Driver& driver, RandomStream& random) {
    constexpr std::string_view Confirm = "\"Take it\"";
    const auto& products = Assets::Load<InAppList>("store/in_app")->items;
    const InAppData& product = products[random.Range(0, static_cast<int>(products.size()))];
    const int before = PlayerDataController::Get().Premium();
    PurchaseManager::Instance()->Purchase(product.id);
    driver.Wait(0.5f);
    const bool confirmed = FindTarget(Confirm) && random.Range(0, 3) > 0;
    if (confirmed) driver.Tap(Aim(Confirm).rect.Center());
    const int expected = before + (confirmed ? product.resources.Premium() : 0);
    return [expected, id = product.id] {
        if (const int gems = PlayerDataController::Get().Premium(); gems != expected) {
            throw std::runtime_error(fmt::format("After buying {}, {} gems instead of {}", id, gems, expected));
        }
    };
}

/// The first upgrade that the player can afford in the first venue's shop: afterwards both its price and its level,
/// or neither.
Expectation BuyUpgrade() {
    const auto shop = [] {
        return ShopEntry::All(*VenueDataController::Get().VenueDataForIndex(0), ShopPurchaseType::ShopItem);
    };
    const auto held = [shop](int saveIndex) {
        for (const ShopEntry& entry : shop()) {
            if (entry.Data().saveIndex == saveIndex)
                return std::pair(PlayerDataController::Get().Coins(), entry.Level());
        }
        throw std::runtime_error(fmt::format("The shop lost its item {}", saveIndex));
    };
    for (const ShopEntry& entry : shop()) {
        if (!entry.IsUnlocked() || entry.IsMaxed() || !entry.CanBuy()) continue;
        const int saveIndex = entry.Data().saveIndex;
        const auto before = held(saveIndex);
        const ResourceValues price = entry.Data().UpgradeCostToLevelUp(before.second);
        entry.Upgrade(price);
        const auto bought = held(saveIndex);
        return [=] {
            if (const auto after = held(saveIndex); after != before && after != bought) {
                throw std::runtime_error(fmt::format("Buying item {} for {} coins left {} coins at level {}", saveIndex,
                                                     price.Coins(), after.first, after.second));
            }
        };
    }
    return {};
}

/// Now and then, when the player is free on the map, something bought just before the kill.
Expectation MaybeBuy(Driver& driver, RandomStream& random) {
    const auto system = Quillbyte::SystemRoot::Instance();
    if (!HasArrived() || IsInLesson() || system->StateName() != "Map" || random.Range(0, 2) > 0) return {};
    return random.Range(0, 2) == 0 ? BuyGems(driver, random) : BuyUpgrade();
}

/// Follows the game for a random while, with the network coming and going, perhaps buys something, kills the game,
/// and checks the levels won and the purchase.
const Command Kills("kills", [](Driver& driver, const Arguments& arguments) {
    constexpr int MostMoves = 60;
    RandomStream random(Runtime::Use<LaunchOptions>().seed);
    int won = 0;
    int purchases = 0;
    for (int kill = 0; kill < arguments.Number(0); ++kill) {
        // A level lasts longer than most lives would, so every other life is a long one.
        for (int moves = random.Range(0, MostMoves) * (kill % 2 == 0 ? 1 : 4); moves > 0; --moves) {
            if (random.Range(0, 20) == 0) {
                Platform::DesktopServices::Get().world.network =
                    random.Range(0, 2) == 0 ? Platform::NetStatus::Offline : Platform::NetStatus::NetVerified;
            }
            FollowOnce(driver);
        }
        const Expectation afterwards = MaybeBuy(driver, random);
        driver.Wait(random.Range(0.0f, 1.0f));
        won = std::max(won, LevelsWon().value_or(0));
        driver.Restart(Driver::Ending::Kill);
        AwaitArrival(driver);
        if (LevelsWon() < won) throw std::runtime_error(fmt::format("Kill {} lost level {}", kill + 1, won));
        if (afterwards) {
            afterwards();
            ++purchases;
        }
    }
    return Json{{"levels", won}, {"purchases", purchases}};
});

}  // namespace
}  // namespace Drive
