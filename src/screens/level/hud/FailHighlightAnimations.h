#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "gamedata/levels/LevelTypes.h"
#include "ui/icons/IconImage.h"

namespace Fizzwick2 {

/// The HUD's reminder of one fail condition.
class FailIconImage : public IconImage {
public:
    LevelFailType FailType() const { return _failType; }
    void SetFailType(LevelFailType type) { _failType = type; }
    Asset<Sprite> GetSprite() const { return GetImage()->GetSprite(); }

    void Highlight() { _animator->SetTrigger("point"); }
    void PlayAnimation() { _animator->SetTrigger("play"); }

private:
    Ref<Animator> _animator;
    LevelFailType _failType{};

    REFLECT(FailIconImage, IconImage, _animator);
};

/// Darkens the level and names the condition that failed it.
class FailHighlightAnimations : public Component {
public:
    Routine FadingIn();
    /// Lifts something out of the HUD and over the darkness.
    void Raise(Ref<GameObject> object) { object->SetParent(_stage); }
    void SetAnimationVisuals(Asset<Sprite> sprite, LevelFailType type);
    void ShowAnimation();

private:
    void Awake() override;

    Ref<Image> _blackOverlay;
    Ref<GameObject> _stage;
    Ref<Image> _failIcon;
    Ref<Label> _failText;
    Ref<GameObject> _animationObj;

    REFLECT(FailHighlightAnimations, Component, _blackOverlay, _stage, _failIcon, _failText, _animationObj);
};

}  // namespace Fizzwick2
