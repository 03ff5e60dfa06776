/*
 * Fills one row of a patron's stat table and counts its next value up on screen. SetPatronStat
 * looks up the stat's texts and attribute in StatLooks, then hands them to SetStatsInfo and
 * SetUpgradeValueStrings. The latter stores the target and suffix that CountUp reads later, so a
 * row must be filled before Animate is called. The skill row shares only the "show" trigger: it is
 * filled for legendary patrons and hidden for the rest.
 */
#include "screens/collection/patrons/PatronStatsItem.h"

#include "engine/core/Time.h"
#include "framework/motion/Lerper.h"
#include "gamedata/Constants.h"
#include "gamedata/patrons/PatronDataController.h"
#include "screens/collection/CastDisplay.h"
#include "ui/audio/AudioManager.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

constexpr float ReadingSeconds = 4;
constexpr float CountDelay = 0.125f;
constexpr float TimeToAnimate = 0.5f;
constexpr int FramesPerBounce = 5;
constexpr float BounceSeconds = 0.075f;
const Vec2 BounceScale{1.5f, 1.5f};

struct StatLook {
    PatronStat stat;
    AttributePair PatronData::*attribute;
    const char* title;
    const char* tooltip;
    const char* suffix;
};

constexpr std::array<StatLook, 4> StatLooks{{
    {PatronStat::WaitingTime, &PatronData::waitingTime, "patron.stat.waitingtime", "tooltip.patron.stat.patience", ""},
    {PatronStat::MaxTipPercent, &PatronData::maxTipPercent, "patron.stat.maxtip", "tooltip.patron.stat.tip", "%"},
    {PatronStat::XPGiven, &PatronData::xpGiven, "patron.stat.xpgiven", "tooltip.patron.stat.xp", ""},
    {PatronStat::PPGiven, &PatronData::ppGiven, "patron.stat.ppgiven", "tooltip.patron.stat.pp", ""},
}};

}  // namespace

REGISTER_COMPONENT(PatronStatsItem);
REGISTER_COMPONENT(PatronSkillItem);

void PatronStatsItem::SetStatsInfo(const IconSprite& sprite, std::string title, std::string description,
                                   float labelWidth, IconSpriteSize size) {
    _iconImage->SetIconSprite(sprite, size);
    if (_statName) _statName->SetText(std::move(title));
    SetOnlyRow(*_bubble, std::move(description), labelWidth);
}

void PatronStatsItem::SetUpgradeValueStrings(int currentValue, int upgradeValue, std::string suffix) {
    _suffix = std::move(suffix);
    // With no next value the count-up ends at the current one, while the label below is left
    // blank.
    _target = upgradeValue > 0 ? upgradeValue : currentValue;
    _currentValue->SetText(WithUnit(std::to_string(currentValue), _suffix));
    _upgradeValue->SetText(upgradeValue > 0 ? WithUnit(std::to_string(upgradeValue), _suffix) : "");
    _upgradeValue->Owner()->SetLocalScale(1);
}

void PatronStatsItem::SetPatronStat(const PatronData& patron, PatronStat stat, int level) {
    // The stat must have an entry in StatLooks, because the result of the search is dereferenced
    // directly.
    const StatLook& look = *std::ranges::find(StatLooks, stat, &StatLook::stat);
    const AttributePair& attribute = patron.*look.attribute;
    // At the top level there is no level + 1 to read, so 0 is passed for the next value and the
    // arrow is hidden along with it.
    const bool hasNext = level < Constants::MAX_PATRON_LEVEL;
    SetStatsInfo(PatronDataController::Get().IconSpriteForPatronStat(stat), Translate(look.title),
                 Translate(look.tooltip), Constants::DEFAULT_TOOLTIP_WIDTH, IconSpriteSize::BigSprite);
    SetUpgradeValueStrings(attribute.GetValue(level), hasNext ? attribute.GetValue(level + 1) : 0, look.suffix);
    _upgradeRoot->SetActive(hasNext);
}

void PatronStatsItem::DidPressItem() {
    _bubble->IsShown() ? _bubble->HideTooltip() : _bubble->ShowTooltipTimed(ReadingSeconds);
}

void PatronStatsItem::Animate() {
    if (!_animator) return;
    // Going through the _counting handle makes a second call restart the count, rather than leave
    // two of them writing to the same label.
    RestartRoutine(_counting, CountUp());
    _animator->SetTrigger("show");
}

Routine PatronStatsItem::CountUp() {
    AudioManager::Get().PlaySFX(AudioId::IncrementStat);
    co_await Seconds(CountDelay);
    int frame = 0;
    for (float elapsed = 0; elapsed < TimeToAnimate; elapsed += Time::Delta()) {
        // Bounces on frames 0, 5, 10 and so on. At 60 frames a second that is about every 0.083
        // seconds, just longer than a bounce of 0.075.
        if (frame++ % FramesPerBounce == 0) Bounce();
        // Grows in proportion to time and drops the fraction: for a target of 40, 0.25 seconds of
        // the 0.5 give 20.
        ShowUpgradeValue(static_cast<int>(static_cast<float>(_target) * elapsed / TimeToAnimate));
        co_await NextFrame();
    }
    Bounce();
    // The loop ends before elapsed time reaches the full duration, so the exact target has to be
    // written here.
    ShowUpgradeValue(_target);
    AudioManager::Get().PlaySFX(AudioId::IncrementStat);
}

void PatronStatsItem::ShowUpgradeValue(int value) {
    _upgradeValue->SetText(WithUnit(std::to_string(value), _suffix));
}

void PatronStatsItem::Bounce() {
    StartRoutine(Lerper::LerpingScale(_upgradeValue->Owner(), BounceScale, {1, 1}, BounceSeconds, Curve::SmootherStep));
}

bool PatronSkillItem::SetPatron(const PatronData& patron) {
    const bool isLegendary = patron.rarity == PatronRarity::Legendary;
    Owner()->SetActive(isLegendary);
    if (isLegendary) {
        const PatronAbility ability = patron.patronAbility;
        SetSkillInfo(PatronDataController::Get().IconSpriteForPatronAbility(ability), TranslateName(ability),
                     TranslateDescription(ability), IconSpriteSize::MediumSprite, Constants::DEFAULT_TOOLTIP_WIDTH);
    }
    return isLegendary;
}

void PatronSkillItem::Animate() {
    if (_animator) _animator->SetTrigger("show");
}

}  // namespace Fizzwick2
