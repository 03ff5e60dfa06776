/*
 * Fills the results header according to level type, with stars or with emblems. Loading also
 * collects the bubbles for unearned goals in _tooltipsToShow, which ShowTooltips opens later, so
 * loading must come first.
 */
#include "screens/level/results/HeaderHandler.h"

#include "level/session/ResultStats.h"
#include "screens/level/Catalogue.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(HeaderHandler);

void HeaderHandler::LoadLevelValues(const ResultsStartSignal& results) {
    _starsRoot->SetActive(HasStars(results.levelType));
    _emblemRoot->SetActive(!HasStars(results.levelType));
    switch (results.levelType) {
        case LevelType::Normal: return LoadStars(results.conditions, results.goalProgress.starCount);
        case LevelType::Challenge: return LoadChallengeStar(results.goalProgress.starCount);
        default: return LoadEmblems(results.conditions, *results.resultStats);
    }
}

void HeaderHandler::LoadStars(const LevelConditions& conditions, int starCount) {
    const IconSprite& icon = ConditionList().ReferenceForGoalType(conditions.goalType).iconSprite;
    for (int i = 0; i < std::ssize(_stars); ++i) {
        _stars[i]->SetAchieved(i, i < starCount, starCount);
        // The first star has no bubble, hence i - 1 below. With 1 star earned out of 3 and three
        // targets, bubbles 0 and 1 show targets 1 and 2.
        if (i == 0 || i < starCount || i >= std::ssize(conditions.goalTargets)) continue;
        const auto bubble = _tooltipsToShow.emplace_back(_starsBubble.at(i - 1));
        bubble->AddTooltipInfo({}, &icon, IconSpriteSize::XSSprite, std::to_string(conditions.goalTargets[i]));
    }
}

void HeaderHandler::LoadChallengeStar(int starCount) {
    constexpr int Middle = 1;
    // A challenge has one star, so the outer two are switched off and the middle slot stands for
    // it.
    for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->Owner()->SetActive(i == Middle);
    _stars.at(Middle)->SetAchieved(Middle, starCount != 0, starCount);
}

void HeaderHandler::LoadEmblems(const LevelConditions& conditions, const ResultStats& tallies) {
    const std::vector<EmblemGoal> goals = EmblemGoalsOf(conditions);
    // Goal, emblem and earned status are matched by index, so the three lists must keep the same
    // order. at() throws if there are more goals than emblems.
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const Emblem& emblem = _emblems.at(i);
        const bool isEarned = tallies.EmblemStatus().at(i);
        emblem.earned->SetActive(isEarned);
        emblem.icon->SetIconSprite(goals[i].icon);
        if (!isEarned) _tooltipsToShow.emplace_back(emblem.bubble)->SetTooltip(goals[i].text);
    }
}

void HeaderHandler::ShowTooltips() {
    for (const auto& bubble : _tooltipsToShow) bubble->ShowTooltip();
}

}  // namespace Fizzwick2
