/*
 * Draws patron rarities from the odds of a venue level, and resolves the running level index into
 * a kind, a goal and an order list. The boundaries of that index come from the sizes of levelData
 * and challengeData, so adding a level moves every index behind it.
 */
#include "gamedata/venues/VenueData.h"

#include "framework/random/WeightedRandomizer.h"
#include "gamedata/Constants.h"
#include "gamedata/venues/VenueChecks.h"

namespace Fizzwick2 {

REGISTER_TABLE(VenueData);

PatronRarity VenueLevelStat::GetRandomRarity(int security) const {
    // The randomizer takes whole weights, so odds of 0.25 become 25 and anything finer than a
    // hundredth is cut off.
    constexpr float WeightPerOdds = 100;
    WeightedRandomizer<PatronRarity> randomizer;
    for (const auto& [rarity, chance] : odds) {
        // With common odds of 0.75, legendary odds of 0.25 and a security of 5, the weights are 70
        // and 30. The total stays at 100 because both shifts are equal.
        const int shift = rarity == PatronRarity::Legendary ? security : rarity == PatronRarity::Common ? -security : 0;
        randomizer.AddOption(rarity, static_cast<int>(chance * WeightPerOdds) + shift);
    }
    return randomizer.GetOne();
}

int VenueData::TotalStars() const {
    return Constants::STARSPERGAMELEVEL * NormalLevelCount() + ChallengeLevelCount();
}

LevelType VenueData::GetLevelTypeForIndex(int index) const {
    if (index == ClassicIndex()) return LevelType::Classic;
    if (index == EndlessIndex()) return LevelType::Endless;
    // With 40 normal levels and 10 challenges, 40 to 49 are challenges, 50 is classic and 51
    // endless. An index outside the whole range counts as Normal.
    return index >= NormalLevelCount() && index < ClassicIndex() ? LevelType::Challenge : LevelType::Normal;
}

LevelGoalType VenueData::GetGoalTypeForIndex(int index) const {
    const auto level = OrderListForIndex(index);
    return level ? level->goalType : LevelGoalType::Hearts;
}

int VenueData::LevelValue(int index) const {
    if (index >= ClassicIndex()) return 0;
    // With 40 normal levels, index 43 is challenge 3, counted from 0.
    return index < NormalLevelCount() ? index : index - NormalLevelCount();
}

Asset<OrderList> VenueData::OrderListForIndex(int index) const {
    if (index >= ClassicIndex()) return nullptr;
    return (index < NormalLevelCount() ? levelData : challengeData).at(LevelValue(index));
}

std::vector<std::string> VenueData::SnapshotFurnishingKeys() const {
    std::vector<std::string> keys;
    for (const FurnishingData& furnishing : furnishings.Items()) {
        if (furnishing.saveOnSnapshot) keys.push_back(furnishing.itemKey);
    }
    return keys;
}

std::uint64_t VenueData::GetVenueExpRequirementForLevel(int currentLevel) const {
    // Level 1 is row 0. With 10 rows, level 9 reads row 8, while level 10 gives 0 as there is no
    // further level to reach.
    return currentLevel >= 1 && currentLevel < std::ssize(venueLevelStat) ? venueLevelStat[currentLevel - 1].levelExp
                                                                          : 0;
}

void VenueData::Check() const {
    CheckVenue(*this);
}

}  // namespace Fizzwick2
