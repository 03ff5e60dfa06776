#pragma once

#include "engine/scene/Prefab.h"
#include "level/LevelSignals.h"
#include "screens/level/results/ResultsItem.h"
#include "screens/level/results/ResultsReferenceList.h"

namespace Fizzwick2 {

/// Deals the cards of the results into the row that it sits on.
class ResultsCards : public Component {
public:
    /// One card for each tally that is not 0.
    void AddSuccessCards(const GameStats& stats, const ResultStats& tallies);
    /// How far the goal was reached, and whether each fail condition was kept.
    void AddFailCards(const ResultsStartSignal& results);

    void ShowDoubledCoins(int coins);

private:
    struct Line {
        std::string_view term;  ///< May be empty.
        ResultTooltipType icon;
        std::string message;
    };

    Ref<ResultsItem> AddCard(const IconSprite& icon, float showDelay);
    Ref<ResultsItem> AddTally(ResultCardType type, int value, const std::vector<Line>& lines);

    Asset<Prefab> _cardPrefab;
    Asset<ResultsReferenceList> _resultsRef;
    Color _goodColor;
    Color _badColor;

    Ref<ResultsItem> _coinsItem;

    REFLECT(ResultsCards, Component, _cardPrefab, _resultsRef, _goodColor, _badColor);
};

}  // namespace Fizzwick2
