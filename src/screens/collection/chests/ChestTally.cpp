/*
 * Counts a player's total up to include a chest's reward. Open picks the group for the kind of
 * reward and returns a function that draws the total at a given share. StartCountUp draws share 0,
 * launches the icons and leaves CountUp to run the shares once the first icon lands, while
 * ShowFinal draws share 1 at once. Both end a count-up in progress before they draw.
 */
#include "screens/collection/chests/ChestTally.h"

#include "framework/motion/Lerper.h"
#include "persistence/PlayerDataController.h"
#include "screens/collection/patrons/TokenTally.h"
#include "screens/player/HeaderSignals.h"
#include "ui/audio/AudioManager.h"
#include "ui/effects/ResourceAnimationObject.h"

namespace Fizzwick2 {
namespace {

constexpr int FlyingIcons = 10;
constexpr float CountSeconds = 0.25f;
constexpr float MagicSoloWindow = 2;

// Kinds without a case fall to coins. StartCountUp asks only after Open has accepted the reward,
// so there the last line serves coins alone.
std::pair<ResourceType, AudioId> BurstOf(ChestDrawType kind) {
    if (kind == ChestDrawType::Premium) return {ResourceType::Gems, AudioId::BurstGem};
    if (kind == ChestDrawType::PatronToken) return {ResourceType::Tokens, AudioId::BurstToken};
    return {ResourceType::Coins, AudioId::BurstCoin};
}

}  // namespace

REGISTER_COMPONENT(ChestTally);

ChestTally::Display ChestTally::Open(const ChestDrawTypeInfo& reward) {
    if (reward.drawType == ChestDrawType::PatronToken) {
        _patronGroup->Owner()->SetActive(true);
        // The group and the tally are held by value, as the function is still called after Open
        // has returned.
        return [group = _patronGroup, tally = TokenTally(reward.patronResult)](float share) {
            const auto [progress, text] = tally.At(share);
            group->SetProgress(tally.Level(), progress, text);
        };
    }
    const bool isGems = reward.drawType == ChestDrawType::Premium;
    // An empty function tells the callers that this reward has no total to draw, and no group is
    // switched on.
    if (!isGems && reward.drawType != ChestDrawType::Coins) return {};

    const Ref<ProgressGroup> group = isGems ? _gemGroup : _coinGroup;
    const int total = isGems ? PlayerDataController::Get().Premium() : PlayerDataController::Get().Coins();
    group->Owner()->SetActive(true);
    return [group, total, gain = reward.value](float share) {
        // The total already includes the reward, so the gain is taken off and given back by share.
        // With a total of 500 and a gain of 120, share 0 writes 380, 0.5 writes 440 and 1 writes
        // 500.
        group->SetProgress(share, std::to_string(total - gain + FloorToInt(static_cast<float>(gain) * share)));
    };
}

void ChestTally::StartCountUp(const ChestDrawTypeInfo& reward, Vec2 source) {
    const Display display = Open(reward);
    if (!display) return;
    // Comes after the test above, so a reward without a total leaves a running count-up alone.
    StopCountUp();
    display(0);

    const auto [type, sound] = BurstOf(reward.drawType);
    AudioManager::Get().PlaySFXSolo(AudioId::BurstMagical, MagicSoloWindow);
    AudioManager::Get().PlaySFXDelayed(sound, Constants::BURST_UNIQUE_DELAY);
    UpdateResourceAnimationGraphic icons{.type = type};
    for (const Ref<GameObject>& icon : _burst->Spawn(FlyingIcons, source)) {
        icons.list.push_back(icon->GetComponent<ResourceAnimationObject>());
    }
    Publish(std::move(icons));
    _countingRoutine = StartRoutine(CountUp(display, _burst->Launch(_coinGroup->Owner()->Position())));
}

// Until the first icon arrives the group keeps the old total from share 0. If the routine is
// stopped, the number stays where it was until ShowFinal or a new count-up draws it.
Routine ChestTally::CountUp(Display display, Promise firstArrival) {
    co_await firstArrival;
    co_await Lerper::Lerping(this, CountSeconds, Curve::Linear, std::move(display));
}

void ChestTally::ShowFinal(const ChestDrawTypeInfo& reward) {
    StopCountUp();
    if (const Display display = Open(reward)) display(1);
}

void ChestTally::StopCountUp() {
    _countingRoutine.Stop();
    _burst->Clear();
}

void ChestTally::HideGroups() {
    _patronGroup->Owner()->SetActive(false);
    _coinGroup->Owner()->SetActive(false);
    _gemGroup->Owner()->SetActive(false);
}

}  // namespace Fizzwick2
