/*
 * Shows one patron's details and carries out their level-up. Show stores the patron and then draws
 * identity, level and progress, while signals received during the page's life redraw the last two.
 * DidPressUpgrade changes the player's data but redraws nothing itself, leaving that to those
 * signals. The tutorial can waive the coin price and can gift the tokens for one level, with an
 * animated bar.
 */
#include "screens/collection/patrons/PatronDetailsFrame.h"

#include "commerce/analytics/AnalyticsController.h"
#include "engine/core/Format.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/patrons/PatronDataController.h"
#include "gamedata/stats/StatsDataController.h"
#include "guidance/TutorialSignals.h"
#include "persistence/PlayerDataController.h"
#include "persistence/PlayerDataSignals.h"
#include "screens/collection/CastDisplay.h"
#include "screens/collection/CollectionSignals.h"
#include "screens/market/MarketSignals.h"
#include "screens/player/HeaderSignals.h"
#include "ui/audio/AudioManager.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

// Matched to _items by position, so the order here must follow the order of the rows in the
// layout.
constexpr std::array Rows{PatronStat::WaitingTime, PatronStat::MaxTipPercent, PatronStat::XPGiven, PatronStat::PPGiven};
constexpr float ReadingSeconds = 4;

}  // namespace

REGISTER_COMPONENT(PatronDetailsFrame);

void PatronDetailsFrame::Check() const {
    Require(_items.size() == Rows.size(), "a patron's details have four stat rows");
}

void PatronDetailsFrame::OnEnable() {
    SequenceFrame::OnEnable();
    // A waiver granted by the tutorial lasts only until the page is next enabled.
    SetUpgradeFree(false);
    ReceiveWhileEnabled<UpdateResourceEvent>(&PatronDetailsFrame::UpdatePatronProgress);
    ReceiveWhileEnabled<UpdatePatronTokens>(&PatronDetailsFrame::UpdatePatronProgress);
    // The signal type needs its namespace, because inside the class the plain name finds the
    // method. Progress is redrawn too, since the costs depend on the level.
    ReceiveWhileEnabled<Fizzwick2::UpdatePatronLevel>([this] {
        UpdatePatronLevel();
        UpdatePatronProgress();
    });
    ReceiveWhileEnabled<TutorialMakePatronLevelUpFree>([this] { SetUpgradeFree(true); });
    ReceiveWhileEnabled<TutorialGiveBartTokens>([this] { StartRoutine(GiveTokens()); });
    TakeBackKey();
}

void PatronDetailsFrame::Show(const PatronData& patronData, bool playVoice) {
    // Set before anything else, because the drawing below and the signal handlers all read it.
    _patronData = &patronData;
    if (playVoice) AudioManager::Get().PlayPatronVoice(patronData.patronVoiceID, PatronEmotion::Order);
    Show();
    ShowIdentity();
    UpdatePatronLevel();
    UpdatePatronProgress();
}

void PatronDetailsFrame::ShowIdentity() {
    const PatronData& patron = *_patronData;
    const auto& rarity = Expect(GameDataController::Get().RarityList().ObjectForKey(patron.rarity), "rarity");
    _backgroundFrame->SetSprite(rarity.detailReference.frameSprite);
    _rarityPlate->SetSprite(rarity.detailReference.rarityPlate);
    _rarityText->SetText(Translate(patron.rarity));
    _patronName->SetTerm(patron.PatronFullName());
    _patronTags->SetText(TagsOf(patron));
    _patronDescription->SetTerm(patron.PatronDescription());
    // SetPatron's result tells whether the ability row has something to show; the backdrop appears
    // only when it has not.
    _skillBG->SetActive(!_skillItem->SetPatron(patron));
    SetOnlyRow(*_levelBubble, Translate("tooltip.resource.tokens"));
    ShowFigure(*_spineGraphic, patron.skeletonDataAssetKey, "happy");
}

PatronLevelInfo PatronDetailsFrame::LevelInfo() const {
    return PatronDataController::Get().GetPatronLevelInfo(_patronData->saveKey);
}

void PatronDetailsFrame::UpdatePatronLevel() {
    const int level = LevelInfo().patronLevel;
    for (std::size_t row = 0; row < Rows.size(); ++row) _items[row]->SetPatronStat(*_patronData, Rows[row], level);
    _levelImage->SetIconSprite(std::to_string(level), GameDataController::Get().IconSpriteForPatronLevel(level));
}

void PatronDetailsFrame::UpdatePatronProgress() {
    const auto& patrons = PatronDataController::Get();
    const PatronLevelInfo info = LevelInfo();
    const auto [progress, text] = patrons.GetPatronProgress(info);
    const bool isMaxed = info.patronLevel >= Constants::MAX_PATRON_LEVEL;
    _progressGroup->SetProgress(progress, text);
    _upgradeRoot->Owner()->SetActive(!isMaxed);
    _upgradeCostTitle->SetTerm(isMaxed ? "term.maxed" : "action.levelup");
    _levelUpHint.Show(*_patronData);
    // At the top level there is no next upgrade, so no cost is looked up and the button stays
    // hidden.
    if (isMaxed) return;

    _upgradeCostText->SetText(
        std::to_string(patrons.GetPatronCoinCostToUpgrade(info.patronLevel, _patronData->rarity)));
    const bool canUpgrade = patrons.CanUpgrade(*_patronData);
    _upgradeCostText->SetColor(canUpgrade ? Color::White() : Constants::CANT_AFFORD_COLOR);
    // A waived price makes the button look affordable even when CanUpgrade says no.
    _upgradeRoot->SetSprite(canUpgrade || _overrideUpgradeCost ? _canAffordSprite : _cantAffordSprite);
}

void PatronDetailsFrame::SetUpgradeFree(bool free) {
    _overrideUpgradeCost = free;
    _freeIndicator->SetActive(free);
    // Only granting the waiver repaints the button at once. After it is withdrawn, the sprite is
    // settled by the next UpdatePatronProgress.
    if (free) _upgradeRoot->SetSprite(_canAffordSprite);
}

void PatronDetailsFrame::DidPressUpgrade() {
    auto& patrons = PatronDataController::Get();
    auto& player = PlayerDataController::Get();
    const PatronData& patron = *_patronData;
    const int level = LevelInfo().patronLevel;
    // Too few tokens ends the press silently, whereas too few coins leads to an offer below. The
    // waiver covers coins only, so tokens are needed and spent either way.
    if (level >= Constants::MAX_PATRON_LEVEL || !patrons.HasEnoughTokens(patron.saveKey)) return;

    const int tokens = patrons.GetPatronTokenRequirementToUpgrade(level).cost;
    const int coins = _overrideUpgradeCost ? 0 : patrons.GetPatronCoinCostToUpgrade(level, patron.rarity);
    // Passes on the shortfall, not the price: with a cost of 500 and 320 coins in hand, the signal
    // carries 180.
    if (!player.CanAffordCoins(coins)) return Publish(LoadNeedMoreCoinsSignal{coins - player.Coins()});

    // Both prices were worked out from the old level before anything changed. The save comes after
    // coins, tokens and level have all been updated, so it holds the whole purchase.
    player.SpendCoins(coins);
    patrons.SpendPatronTokens(patron.saveKey, tokens);
    patrons.PatronLevelUp(patron.saveKey);
    player.Save(SaveDataType::AlwaysLocal);
    // level was read before the upgrade, so the level reached is level + 1.
    AnalyticsController::Get().TriggerPatronUpgraded(patron.characterKey, patron.rarity, level + 1, coins, tokens,
                                                     StatsDataController::Get().GetTimePlayedInSeconds());
}

// Gifts the patron on show exactly the tokens that their next level costs. They are credited at
// the start, and what follows is only display.
Routine PatronDetailsFrame::GiveTokens() {
    Log::Info("TutotrialGiveBartTokens");
    auto& patrons = PatronDataController::Get();
    const int tokens = patrons.GetPatronTokenRequirementToUpgrade(LevelInfo().patronLevel).cost;
    const auto show = [&](int count) {
        _progressGroup->SetProgress(static_cast<float>(count) / static_cast<float>(tokens),
                                    Format("{0}/{1}", count, tokens));
    };
    patrons.EarnPatronTokens(_patronData->saveKey, tokens);
    // An UpdatePatronTokens signal redraws the bar from the stored count, so zero is drawn after
    // the crediting, not before it.
    show(0);
    co_await NextFrame();

    Log::Info("AnimatingResourcePromise");
    const Deferred landed;
    Publish(OnResourceEarned{.instant = true,
                             .type = ResourceType::Tokens,
                             .amount = tokens,
                             .sourcePosition = {0, 0},
                             .destinationTransform = _tokenIcon,
                             .deferred = landed});
    // Waits for the flight of tokens to finish, so that the bar does not fill before they land.
    co_await landed;
    Log::Info("GivingBartTokens");
    // Adds one token per frame. For a cost of 5 the bar reads 0/5 to 4/5 here, and 5/5 after the
    // loop.
    for (int count = 0; count < tokens; ++count) {
        show(count);
        co_await NextFrame();
    }
    show(tokens);
    AudioManager::Get().PlaySFX(AudioId::Reach1);
}

void PatronDetailsFrame::DidPressTokenIndicator() {
    _levelBubble->IsShown() ? _levelBubble->HideTooltip() : _levelBubble->ShowTooltipTimed(ReadingSeconds);
}

void PatronDetailsFrame::DidPressBack() {
    Publish(UpdatePatronInfo{_patronData->saveKey});
    AnimatedHide();
    // Gives back the key that OnEnable took.
    ReleaseBackKey();
}

}  // namespace Fizzwick2
