/*
 * Joins the player's saved progress with the patron tables, and rolls the parties at which patrons
 * are met. A roll turns the locked and the known patrons into shuffled queues, lets
 * `PartyDrawCalculator` take guests from them one by one, and leaves the save's tokens and unlocks
 * to `Credit`. Changes to tokens and levels are written to the save first and published
 * afterwards, so that listeners read the new values. The known patrons come through
 * `GetUnlockedPatrons`, which drops keys that the roster lacks and refills an empty list.
 */
#include "gamedata/patrons/PatronDataController.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/text/Localization.h"
#include "framework/random/Shuffle.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/patrons/PatronDataService.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PatronDataService);

namespace {

PlayerData& Saved() {
    return PlayerDataController::Get().SaveData();
}

bool Contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

// Brings a level into the range of the cost tables, which are read at `level - 1`. A locked
// patron's level 0 becomes 1; without this it would ask for entry -1.
int ValidLevel(int level) {
    return std::clamp(level, 1, Constants::MAX_PATRON_LEVEL);
}

}  // namespace

const PatronList& PatronDataController::PatronDataList() const {
    return *Service()._patronList;
}

const IconSprite& PatronDataController::IconSpriteForPatronAbility(PatronAbility ability) const {
    return Expect(Service()._patronReferenceList->PatronAbilityReferenceForAbility(ability), "icon", EnumName(ability))
        .iconSprite;
}

const IconSprite& PatronDataController::IconSpriteForPatronStat(PatronStat stat) const {
    return Expect(Service()._patronReferenceList->PatronStatsReferenceForStat(stat), "icon", EnumName(stat)).iconSprite;
}

// Filters a copy of the saved keys, so a patron taken out of use disappears from the result but
// stays in the save. Although const, this can write: when no key survives, the starters are
// unlocked in the save.
std::vector<std::string> PatronDataController::GetUnlockedPatrons() const {
    const auto inRoster = [this] {
        auto keys = Saved().GetUnlockedPatrons();
        std::erase_if(keys, [this](Key key) { return !PatronDataList().FindBySaveKey(key); });
        return keys;
    };
    if (auto keys = inRoster(); !keys.empty()) return keys;

    // Only a damaged save knows nobody, and levels and parties cannot do without.
    for (const char* starter : PatronList::Starters) Saved().UnlockPatron(starter);
    // Reads the save again, so the starters just unlocked pass the same roster filter.
    return inRoster();
}

std::vector<std::string> PatronDataController::GetLockedPatrons() const {
    const auto unlocked = GetUnlockedPatrons();
    auto keys = PatronDataList().GetAllPatronSaveKeys();
    std::erase_if(keys, [&](Key key) { return Contains(unlocked, key); });
    return keys;
}

// Fetches the unlocked keys once for the whole search, as each fetch filters the save anew. An
// empty list of patrons gives false.
bool PatronDataController::PatronListInUnlocked(const PatronList::Patrons& patrons) const {
    const auto unlocked = GetUnlockedPatrons();
    return std::ranges::any_of(patrons, [&](const PatronData* patron) { return Contains(unlocked, patron->saveKey); });
}

std::set<AvatarIndex> PatronDataController::GetUnlockedPatronAvatars() const {
    std::set<AvatarIndex> avatars;
    for (Key key : GetUnlockedPatrons()) {
        // The look-up needs a key of the roster, which `GetUnlockedPatrons` guarantees.
        if (PatronIsMaxLevel(key)) avatars.insert(GetPatronDataForSaveKey(key).maxLevelAvatar);
    }
    return avatars;
}

void PatronDataController::UnlockPatronWithSaveKey(Key saveKey) {
    Saved().UnlockPatron(saveKey);
}

void PatronDataController::QueuePatronWithSaveKey(Key saveKey) {
    Saved().AddToPatronRewardQueue(saveKey);
}

void PatronDataController::SetPatronSeen(Key saveKey) {
    Saved().SetPatronSeen(saveKey);
}

PatronLevelInfo PatronDataController::GetPatronLevelInfo(Key saveKey) const {
    return Saved().PatronInfo(saveKey);
}

bool PatronDataController::PatronIsMaxLevel(Key saveKey) const {
    return Saved().PatronIsMaxLevel(saveKey);
}

TokenRequirement PatronDataController::GetPatronTokenRequirementToUpgrade(int level) const {
    return Service()._patronValuesList->GetTokenRequirementForLevel(ValidLevel(level));
}

int PatronDataController::GetPatronCoinCostToUpgrade(int level, PatronRarity rarity) const {
    return Service()._patronValuesList->GetPatronUpgradeCostForLevel(ValidLevel(level), rarity);
}

// Holding exactly the cost is enough. A locked patron is measured against the cost of level 1.
bool PatronDataController::HasEnoughTokens(const PatronLevelInfo& info) const {
    return info.patronTokenCount >= GetPatronTokenRequirementToUpgrade(info.patronLevel).cost;
}

bool PatronDataController::CanUpgrade(Key saveKey, PatronRarity rarity) const {
    const PatronLevelInfo info = GetPatronLevelInfo(saveKey);
    return PlayerDataController::Get().CanAffordCoins(GetPatronCoinCostToUpgrade(info.patronLevel, rarity)) &&
           HasEnoughTokens(info);
}

// The bar is clamped but the label is not: with a cost of 20, 15 tokens and an offset of 10, the
// bar is 1.25 cut to 1 and the label reads 25/20. At the highest level the tokens no longer count,
// and the bar is full.
PatronProgress PatronDataController::GetPatronProgress(const PatronLevelInfo& info, int offsetTokens) const {
    if (info.patronLevel >= Constants::MAX_PATRON_LEVEL) return {1, Localization::Translate("Strings/term.maxed")};

    const TokenRequirement needed = GetPatronTokenRequirementToUpgrade(info.patronLevel);
    const int tokens = info.patronTokenCount + offsetTokens;
    return {std::clamp(needed.CostMult() * static_cast<float>(tokens), 0.0f, 1.0f),
            Format("{0}/{1}", tokens, needed.cost)};
}

// A negative count takes tokens away, which is how `SpendPatronTokens` works; listeners are told
// in both cases.
void PatronDataController::EarnPatronTokens(Key saveKey, int tokenCount) {
    Saved().EarnPatronTokens(saveKey, tokenCount);
    MessageBroker::Publish(UpdatePatronTokens{saveKey});
}

void PatronDataController::PatronLevelUp(Key saveKey, int levelIncrement) {
    Saved().LevelUpPatron(saveKey, levelIncrement);
    MessageBroker::Publish(UpdatePatronLevel{saveKey});
}

const PatronPartyData* PatronDataController::GetPartyData(PatronPartyType type) const {
    return Service()._patronPartyDataList->ObjectForKey(type);
}

// For callers that cannot go on without the party, where `GetPartyData` leaves the null to its
// caller.
const PatronPartyData& PatronDataController::Party(PatronPartyType type) const {
    const PatronPartyData* party = GetPartyData(type);
    if (!party) Assertion::Fail("Cannot find Party Type");
    return *party;
}

bool PatronDataController::GetPatronGachable(Key saveKey) const {
    return Saved().PatronIsGachable(saveKey);
}

void PatronDataController::SetPatronGachable(Key saveKey) {
    Saved().GachablePatron(saveKey, true);
}

// A reward-locked patron is left out until the save marks them as gachable. A rarity gets an entry
// only with its first candidate, so no queue starts out empty.
DiscoverablePatrons PatronDataController::LockedPatronsByRarity() const {
    DiscoverablePatrons discoverable;
    for (Key key : GetLockedPatrons()) {
        const PatronData& patron = GetPatronDataForSaveKey(key);
        if (patron.patronLockCondition.lockType == PatronLockConditionType::PartyLocked || GetPatronGachable(key))
            discoverable[patron.rarity].push_back(key);
    }
    return discoverable;
}

// Shuffling once and then taking turns gives random guests without early repeats. The queues are
// local to this party: a patron discovered by one draw can come back as a known guest in a later
// one, before the save has heard of them.
PatronDataController::Draws PatronDataController::RollParty(PatronPartyType type, int& luckFactor) const {
    const PatronPartyData& party = Party(type);
    DiscoverablePatrons discoverable = LockedPatronsByRarity();
    for (auto& [rarity, strangers] : discoverable) Shuffle::DoShuffle(strangers);
    const auto unlocked = GetUnlockedPatrons();
    PatronQueue known(unlocked.begin(), unlocked.end());
    Shuffle::DoShuffle(known);

    Draws results;
    // The luck goes in by reference, so each draw starts from what the previous one left.
    while (std::ssize(results) < party.patronDrawCount) {
        results.push_back(PartyDrawCalculator::DrawPatron(party, discoverable, known, luckFactor,
                                                          Service()._patronPartyDataList->gachaMultiplier));
    }
    return results;
}

// The draws finish before anything is credited, and the luck they end with is stored for the next
// party.
PatronDataController::Draws PatronDataController::RollParty(PatronPartyType type) {
    int luckFactor = PlayerDataController::Get().LuckFactor();
    Draws results = RollParty(type, luckFactor);
    PlayerDataController::Get().SetLuckFactor(luckFactor);
    Credit(results);
    return results;
}

// Leaves the player's luck alone, as nothing here is drawn by odds of discovery.
PatronDataController::Draws PatronDataController::RollFixedPartyTutorial() {
    constexpr std::size_t OldFriends = 3;
    std::vector<std::string> friends;
    // Picks again on a duplicate. This ends because there are six different starters and only
    // three are wanted.
    while (friends.size() < OldFriends) {
        const char* starter = Random::Pick(PatronList::Starters);
        if (!Contains(friends, starter)) friends.emplace_back(starter);
    }

    Draws results{{PatronDrawType::NewLegendary, PatronList::TutorialGuest, 0}};
    // Each friend gets an amount of their own from the Shindig's range.
    for (Key key : friends)
        results.push_back(
            {PatronDrawType::KnownPatrons, key, Party(PatronPartyType::Shindig).perPatronCoinRange.Draw()});
    Credit(results);
    return results;
}

// Keeps the order of the draws, so a patron discovered and then drawn again in one party is
// unlocked before their tokens arrive.
void PatronDataController::Credit(const Draws& results) {
    for (const auto& [type, key, tokens] : results) {
        if (type == PatronDrawType::KnownPatrons) {
            Log::Info("KNOWN KEY {} {}", key, tokens);
            EarnPatronTokens(key, tokens);
        } else {
            Log::Info("UNLOCK PATRON KEY {}", key);
            UnlockPatronWithSaveKey(key);
        }
    }
}

}  // namespace Fizzwick2
