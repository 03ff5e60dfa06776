/*
 * Turns a worker's level, experience and abilities into what gauges and skill rows display, for
 * use by both cards and details. The level is read afresh from the controller on each call, so
 * nothing is kept here between calls. IsMaxed is the one test for the top level, and it decides
 * the icon, the gauge's look, its text and whether a next value is described.
 */
#include "screens/collection/workers/WorkerDisplay.h"

#include "engine/core/Format.h"
#include "gamedata/Constants.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

bool IsMaxed(int level) {
    return level >= Constants::MAX_WORKER_LEVEL;
}

const LevelDisplayReference& LookOf(int level) {
    const auto type = IsMaxed(level) ? LevelDisplayType::Max : LevelDisplayType::Normal;
    return Expect(GameDataController::Get().LevelGaugeList().ObjectForKey(type), "level gauge");
}

// Empty for an ability without levels, which leaves its row's secondary text blank.
std::string ValueText(const WorkerAbilitySet& ability, int level) {
    return ability.UseLevels() ? WithUnit(std::to_string(ability.GetValue(level)), ability.suffix) : "";
}

std::string Describe(const WorkerAbilitySet& ability, int level, NextLevelLine next) {
    const std::string& pattern = TranslateDescription(ability.abilityName);
    if (!ability.UseLevels()) return pattern;
    // Formatted from the inside out: the value is first wrapped in its colour, and the result then
    // fills the description's placeholder.
    std::string text = Format(pattern, Format(Constants::COLOR_FORMAT_LIGHT_BLUE, ValueText(ability, level)));
    // A maxed worker gets no such line, so level + 1 is never looked up beyond the top level.
    if (next == NextLevelLine::Show && !IsMaxed(level)) {
        const std::string value = Format(Constants::COLOR_FORMAT_GREEN, ValueText(ability, level + 1));
        text += "\n\n" + Format(Translate("label.nextlevel"), value);
    }
    return text;
}

}  // namespace

int LevelOf(const WorkerData& worker) {
    return WorkerDataController::Get().WorkerLevelInfo(worker.WorkerID()).CurrentLevel();
}

const IconSprite& IconForWorkerLevel(int level) {
    return GameDataController::Get().IconSpriteForIcon(IsMaxed(level) ? IconType::Experience_XP_Max
                                                                      : IconType::Experience_XP);
}

void ShowWorkerLevel(LevelIconProgressGroup& gauge, const WorkerData& worker, GaugeSize size) {
    const LevelExpInfo info = WorkerDataController::Get().WorkerLevelInfo(worker.WorkerID());
    const int level = info.CurrentLevel();
    // A maxed gauge is simply full, and skips the division by the next requirement below.
    if (IsMaxed(level)) {
        gauge.SetProgress(1, Translate("term.maxed"), std::to_string(level));
    } else {
        // With 30 of 120 experience the bar stands at 0.25 and reads "30/120".
        gauge.SetProgress(
            static_cast<float>(info.CurrentExperience()) / static_cast<float>(info.NextLevelRequirement()),
            Format("{0}/{1}", info.CurrentExperience(), info.NextLevelRequirement()), std::to_string(level));
    }
    gauge.SetImage(IconForWorkerLevel(level));

    const LevelDisplayReference& look = LookOf(level);
    const bool isSmall = size == GaugeSize::Small;
    gauge.SetSprites(isSmall ? look.gaugeStrokeSmall : look.gaugeStroke,
                     isSmall ? look.gaugePatternSmall : look.gaugePattern);
    // Only the small gauge has its background replaced; a large one keeps what it has.
    if (isSmall) gauge.SetBG(look.gaugeBGSmall);
}

void ShowWorkerAbilities(const std::vector<Ref<StatsSkillItem>>& rows, const WorkerData& worker, NextLevelLine next) {
    const int level = LevelOf(worker);
    // Goes by rows, not abilities, so spare rows get hidden and abilities beyond the last row are
    // not shown.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Owner()->SetActive(i < worker.abilities.size());
        if (i >= worker.abilities.size()) continue;
        const WorkerAbilitySet& ability = worker.abilities[i];
        rows[i]->SetSkillInfo(WorkerDataController::Get().IconSpriteForWorkerAbility(ability.abilityName),
                              TranslateName(ability.abilityName), Describe(ability, level, next),
                              IconSpriteSize::XXXLSprite);
        rows[i]->SetSecondaryText(ValueText(ability, level), LookOf(level).textColor);
    }
}

}  // namespace Fizzwick2
