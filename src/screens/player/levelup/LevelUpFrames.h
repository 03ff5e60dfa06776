#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneEvent.h"
#include "gamedata/common/Resources.h"
#include "ui/cards/ItemCard.h"
#include "ui/frames/BaseFrame.h"
#include "ui/widgets/ScrollingPatternBackground.h"

namespace Fizzwick2 {

/// Celebrates a new level: reward cards pop in, and an arrow strikes the emblem and raises its number. The rewards
/// were paid when the level was reached. Its show animation calls ShowCards, SpawnArrowVFX and OnAnimationDone.
class LevelUpFrame : public SequenceFrame {
public:
    /// Whether the map waits for this window, and so animates the rewards itself.
    bool IsFromMapRoot() const { return _fromMapRoot; }

    void ShowCards() { StartRoutine(ShowingCards()); }
    void SpawnArrowVFX() { StartRoutine(Strike()); }
    void OnAnimationDone() { _doneAnimating = true; }

    void Hide() override;
    void DidPressBack() override { _onClose(); }
    bool TryCloseWindow() override;

protected:
    void Celebrate(int newLevel, const ResourceValues& reward, bool fromMapRoot);
    Ref<LevelUpItem> AddCard();

private:
    Routine ShowingCards();
    Routine Strike();

    Ref<GameObject> _emblem;
    Ref<Label> _levelText;
    Ref<GameObject> _cardsRoot;
    Asset<Prefab> _cardsPrefab;
    Ref<GameObject> _arrowIconRoot;
    Asset<Prefab> _arrowPrefab;
    Ref<ParticleSystem> _bannerVFX;
    std::vector<Ref<ParticleSystem>> _strikeVFX;
    Ref<GameObject> _confettiLinger;
    Ref<ScrollingPatternBackground> _scrollingBG;
    Ref<Animator> _buttonAnimator;
    SceneEvent<> _onClose;
    Ref<GameObject> _arrow;
    int _newLevel = 1;
    bool _fromMapRoot = false;
    bool _doneAnimating = false;

    REFLECT(LevelUpFrame, SequenceFrame, _emblem, _levelText, _cardsRoot, _cardsPrefab, _arrowIconRoot, _arrowPrefab,
            _bannerVFX, _strikeVFX, _confettiLinger, _scrollingBG, _buttonAnimator, _onClose, ShowCards, SpawnArrowVFX,
            OnAnimationDone);
};

class PlayerLevelUpFrame : public LevelUpFrame {
public:
    void ShowFrame(int newLevel, bool fromMapRoot);

private:
    Ref<GameObject> _titleRoot;
    Ref<Label> _titleText;

    REFLECT(PlayerLevelUpFrame, LevelUpFrame, _titleRoot, _titleText);
};

class VenueLevelUpFrame : public LevelUpFrame {
public:
    void ShowFrame(int venueID, int newLevel, bool fromMapRoot);

private:
    Ref<Label> _venueNameText;

    REFLECT(VenueLevelUpFrame, LevelUpFrame, _venueNameText);
};

}  // namespace Fizzwick2
