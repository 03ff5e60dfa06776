#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "screens/collection/chests/ChestAnimation.h"
#include "screens/collection/chests/ChestTally.h"
#include "ui/frames/BaseFrame.h"
#include "ui/widgets/ScrollingPatternBackground.h"

namespace Fizzwick2 {

/// Plays one drawn chest back, tap by tap: the drop, each reward's card, and the summary.
class ChestOpenEnumerateFrame : public BaseFrame {
public:
    /// `onFinished` is called by the tap on the summary.
    void Initialize(const ChestDrawResult& result, Callback onFinished);
    void OnScreenTapped();

private:
    enum class Phase { Closed, Dropping, Shaking, Sliding, CardMoving, Landed, SummaryMoving, SummaryShown, Finished };

    void ClearStage();
    /// A stage does one thing at a time, so this stops what it was doing.
    void Perform(Routine routine) { RestartRoutine(_performance, std::move(routine)); }
    Routine Drop();
    Routine RevealNext();
    Routine SlideCardsAside();
    Routine RaiseCard(Ref<GameObject> card);
    Routine ShowSummary();
    void Slam();
    void CompleteCard();

    Ref<Label> _itemsRemainingText;
    Ref<Label> _rewardNameText;
    Ref<GameObject> _startLabel;
    Ref<Label> _chestNameText;
    Asset<Prefab> _cardTemplate;
    OrderedMap<ChestType, Asset<Prefab>> _chestTemplates;
    Ref<GameObject> _chestParent;  ///< Holds the chest and the cards.
    Ref<Grid> _summaryArea;
    Ref<GameObject> _banner;
    Ref<Image> _whiteOverlay;
    Ref<GameObject> _lightRays;
    Ref<ParticleSystem> _confetti;
    Ref<ScrollingPatternBackground> _scrollingBG;
    Ref<ChestTally> _tally;
    // In the chest parent.
    Vec2 _chestStart{};
    Vec2 _chestEnd{};
    Vec2 _cardStart{};
    Vec2 _cardEnd{};
    // Of the chest parent, the summary area and the banner.
    Vec2 _chestStartPosition{};
    Vec2 _chestPullPosition{};
    Vec2 _chestEndPosition{};
    Vec2 _summaryStartPosition{};
    Vec2 _summaryEndPosition{};
    float _bannerStartY = 750;
    float _bannerEndYDouble = 330;
    float _bannerEndYSingle = 200;

    Phase _phase = Phase::Finished;
    std::vector<ChestDrawTypeInfo> _drawOrder;
    std::vector<Ref<ChestDrawItem>> _drawItems;  ///< One for each reward revealed so far.
    Ref<ChestAnimation> _chest;
    bool _cardWasHurried = false;
    RoutineHandle _performance;
    Callback _onFinished;

    REFLECT(ChestOpenEnumerateFrame, BaseFrame, _itemsRemainingText, _rewardNameText, _startLabel, _chestNameText,
            _cardTemplate, _chestTemplates, _chestParent, _summaryArea, _banner, _whiteOverlay, _lightRays, _confetti,
            _scrollingBG, _tally, _chestStart, _chestEnd, _cardStart, _cardEnd, _chestStartPosition, _chestPullPosition,
            _chestEndPosition, _summaryStartPosition, _summaryEndPosition, _bannerStartY, _bannerEndYDouble,
            _bannerEndYSingle, OnScreenTapped);
};

}  // namespace Fizzwick2
