/*
 * Builds the row of result cards, tallies after a win and the goal and fail rules after a loss.
 * Both paths create cards through AddCard, which staggers their appearance by a delay. The coins
 * card is remembered in _coinsItem, so that ShowDoubledCoins can change it after the ad.
 */
#include "screens/level/results/ResultsCards.h"

#include "engine/core/Format.h"
#include "level/session/ResultStats.h"
#include "persistence/statistics/GameStats.h"
#include "screens/level/Catalogue.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

constexpr float TallyGap = 0.15f;
constexpr float RuleGap = 0.25f;

// Drops any fraction, so 0.9 becomes "0", and ResultsItem::AddToolTip then leaves that row out.
std::string Whole(auto amount) {
    return std::to_string(static_cast<int>(amount));
}

// Gives "0/5" even when nothing was reached, which is not "0", so such a row stays.
std::string OutOf(int part, int whole) {
    return Format("{0}/{1}", part, whole);
}

}  // namespace

REGISTER_COMPONENT(ResultsCards);
REGISTER_TABLE(ResultsReferenceList);

void ResultsCards::AddSuccessCards(const GameStats& stats, const ResultStats& tallies) {
    using enum ResultTooltipType;
    AddTally(ResultCardType::Patrons, stats.TotalPatronsServed(),
             {{{}, PatronsServed, OutOf(stats.TotalPatronsServed(), stats.TotalPatronsEntered())},
              {{}, HappyPatrons, Whole(stats.PatronHearts())}});
    AddTally(ResultCardType::Items, stats.TotalOrdersServed(),
             {{{}, ItemsServed, OutOf(stats.TotalOrdersServed(), stats.TotalItemsOrdered())},
              {{}, ItemsThrown, Whole(stats.OrdersWasted())}});
    // The card's total includes the reward coins, and its rows show the parts. DiscardCost is
    // negated so that a cost of 30 reads "-30". _coinsItem stays null when the total is 0.
    _coinsItem = AddTally(ResultCardType::Coins, stats.TotalEarnings() + stats.CoinsReward(),
                          {{"term.payment.plural", Payments, Whole(stats.Payments())},
                           {"term.tip.plural", Tips, Whole(stats.Tips())},
                           {"term.combo.plural", ComboBonuses, Whole(stats.ComboBonus())},
                           {"term.expense.plural", Expenses, Whole(-stats.DiscardCost())},
                           {"term.reward.plural", CoinsReward, Whole(stats.CoinsReward())}});
    AddTally(ResultCardType::Experience, tallies.TotalEarnedXP(),
             {{"term.patron.plural", XPReward, Whole(tallies.PatronGivenXP())},
              {"term.reward.plural", XPReward, Whole(tallies.LevelCompleteXP())}});
    AddTally(ResultCardType::PatronPoints, tallies.TotalEarnedPP(),
             {{"term.patron.plural", PPReward, Whole(tallies.PatronGivenPP())},
              {"term.reward.plural", PPReward, Whole(tallies.LevelCompletePP())}});
}

void ResultsCards::AddFailCards(const ResultsStartSignal& results) {
    const LevelConditions& conditions = results.conditions;
    if (conditions.goalType != LevelGoalType::None) {
        const IconSprite& icon = ConditionList().ReferenceForGoalType(conditions.goalType).iconSprite;
        const int value = results.goalProgress.value;
        // The first target decides between good and bad here; later targets play no part. A level
        // with a goal type must have at least one, as at() throws otherwise.
        const int target = conditions.goalTargets.at(0);
        const auto card = AddCard(icon, 0);
        card->SetValue(value);
        card->SetTextColor(value < target ? _badColor : _goodColor);
        card->AddToolTip({}, &icon, OutOf(value, target), value < target ? std::optional(_badColor) : std::nullopt);
    }
    // Places start at 1 because the goal card has delay 0. Two rules therefore follow at 0.25 and
    // 0.5 seconds, with the same timing when there is no goal card.
    for (int place = 1; const LevelFailType type : conditions.failTypes) {
        const auto& rule = ConditionList().ReferenceForFailType(type);
        const bool wasBroken = std::ranges::count(results.resultStats->FailedConditions(), type) > 0;
        const auto card = AddCard(rule.iconSprite, RuleGap * place++);
        card->SetMode(wasBroken ? ResultsItem::ResultItemType::Fail : ResultsItem::ResultItemType::Check);
        card->AddToolTip(rule.DisplayText());
    }
}

void ResultsCards::ShowDoubledCoins(int coins) {
    if (!_coinsItem) return;  // Nothing was earned.
    _coinsItem->SetTextColor(_goodColor);
    // The value must be set before CountUp, which reads it as the number to count to.
    _coinsItem->SetValue(coins);
    _coinsItem->CountUp();
}

Ref<ResultsItem> ResultsCards::AddCard(const IconSprite& icon, float showDelay) {
    const auto card = Instantiate<ResultsItem>(_cardPrefab, Owner());
    card->SetImage(icon);
    card->SetShowDelay(showDelay);
    return card;
}

Ref<ResultsItem> ResultsCards::AddTally(ResultCardType type, int value, const std::vector<Line>& lines) {
    // Only exactly 0 is skipped; a negative total still gets a card.
    if (value == 0) return nullptr;
    const ResultCardReference& look = _resultsRef->CardReferenceForType(type);
    // The delay is worked out before the card joins the row. With two children already there it is
    // 0.3 seconds, and a skipped tally leaves no pause.
    const auto card = AddCard(look.iconSprite, TallyGap * Owner()->ChildCount());
    card->SetPlate(look.plate);
    card->SetValue(value);
    for (const auto& [term, icon, message] : lines) {
        card->AddToolTip(term.empty() ? "" : Translate(term), &_resultsRef->TooltipReferenceForType(icon).iconSprite,
                         message);
    }
    return card;
}

}  // namespace Fizzwick2
