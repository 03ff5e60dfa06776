#pragma once

#include <vector>

#include "level/LevelSignals.h"
#include "screens/level/results/ResultsStar.h"
#include "ui/icons/IconImage.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

/// The stars or emblems over the results, with bubbles that say what the missing ones would have taken.
class HeaderHandler : public Component {
public:
    struct Emblem {
        Ref<GameObject> earned;
        Ref<IconImage> icon;
        Ref<TooltipBubble> bubble;

        REFLECT_RECORD(Emblem, earned, icon, bubble);
    };

    const std::vector<Ref<ResultsStar>>& Stars() const { return _stars; }

    void LoadLevelValues(const ResultsStartSignal& results);
    void ShowTooltips();

private:
    void LoadStars(const LevelConditions& conditions, int starCount);
    void LoadChallengeStar(int starCount);
    void LoadEmblems(const LevelConditions& conditions, const ResultStats& tallies);

    Ref<GameObject> _starsRoot;
    Ref<GameObject> _emblemRoot;
    std::vector<Ref<ResultsStar>> _stars;
    std::vector<Ref<TooltipBubble>> _starsBubble;  ///< From the second star on.
    std::vector<Emblem> _emblems;

    std::vector<Ref<TooltipBubble>> _tooltipsToShow;

    REFLECT(HeaderHandler, Component, _starsRoot, _emblemRoot, _stars, _starsBubble, _emblems);
};

}  // namespace Fizzwick2
