/*
 * Celebrates a level-up that has already been credited. Show fills the page, with the stat rows
 * still at the previous level, and AnimateStats later cheers and sets the rows counting one after
 * another. Going back asks for the patron's details before this page hides.
 */
#include "screens/collection/patrons/PatronLevelUpFrame.h"

#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/patrons/PatronDataController.h"
#include "screens/collection/CastDisplay.h"
#include "screens/collection/CollectionSignals.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {
namespace {

// Matched to _items by position. The order differs from that of the details page, so the two
// layouts are not interchangeable.
constexpr std::array Rows{PatronStat::WaitingTime, PatronStat::XPGiven, PatronStat::MaxTipPercent, PatronStat::PPGiven};
constexpr float StatGap = 0.125f;
constexpr int CheatTokens = 100;

}  // namespace

REGISTER_COMPONENT(PatronLevelUpFrame);

void PatronLevelUpFrame::Check() const {
    Require(_items.size() == Rows.size(), "a patron's celebration has four stat rows");
}

void PatronLevelUpFrame::Show(const PatronData& patronData) {
    _patronData = &patronData;
    const int level = Level();
    _patronNameText->SetTerm(patronData.PatronShortName());
    _patronTagsText->SetText(TagsOf(patronData));
    _shieldImage->SetIconSprite(std::to_string(level), GameDataController::Get().IconSpriteForPatronLevel(level));
    // The stored level is already the new one. For a patron who has just reached 4, the rows start
    // from 3.
    for (std::size_t row = 0; row < Rows.size(); ++row) _items[row]->SetPatronStat(patronData, Rows[row], level - 1);
    _skillItem->SetPatron(patronData);
    Celebrate(patronData.skeletonDataAssetKey, "happy");
}

int PatronLevelUpFrame::Level() const {
    return PatronDataController::Get().GetPatronLevelInfo(_patronData->saveKey).patronLevel;
}

void PatronLevelUpFrame::AnimateStats() {
    Cheer();
    StartRoutine(CountStatsUp());
}

void PatronLevelUpFrame::Cheer() {
    AudioManager::Get().PlayPatronVoice(_patronData->patronVoiceID, PatronEmotion::Happy_Satisfied);
    CheerUp(*_spineGraphic);
}

Routine PatronLevelUpFrame::CountStatsUp() {
    for (const Ref<PatronStatsItem>& item : _items) {
        item->Animate();
        // Staggers the rows: with four of them they start at 0, 0.125, 0.25 and 0.375 seconds, and
        // the ability follows at 0.5.
        co_await Seconds(StatGap);
    }
    _skillItem->Animate();
}

void PatronLevelUpFrame::DidPressBack() {
    Publish(ShowPatronInfo{_patronData->saveKey});
    Hide();
}

void PatronLevelUpFrame::DidPressLevelCheat() {
    // Adds tokens only; the level has to be raised in the usual way.
    PatronDataController::Get().EarnPatronTokens(_patronData->saveKey, CheatTokens);
}

}  // namespace Fizzwick2
