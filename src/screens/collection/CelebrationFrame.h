#pragma once

#include "engine/animation/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneEvent.h"
#include "framework/assets/AssetKey.h"
#include "ui/frames/BaseFrame.h"
#include "ui/widgets/ScrollingPatternBackground.h"

namespace Fizzwick2 {

/// A full-screen cheer for a patron or a worker. Its show animation calls the four events, the last one at its end.
class CelebrationFrame : public SequenceFrame {
public:
    void SpawnConfettiVFX();
    void SpawnBannerVFX();
    virtual void AnimateStats() {}
    void OnAnimationDone() { _doneAnimating = true; }

    /// Leaves it to the host if one is wired to `onContinue`, and else presses back.
    void DidPressContinue();
    bool TryCloseWindow() override;

protected:
    /// Shows the frame, with that figure looping that animation.
    void Celebrate(const SpineAssetKey& figure, std::string_view animation);

    Ref<SkeletonGraphic> _spineGraphic;
    bool _doneAnimating = false;

private:
    Ref<ParticleSystem> _confettiVFX;
    Ref<ParticleSystem> _bannerVFX;
    Ref<ScrollingPatternBackground> _scrollingBG;
    SceneEvent<> _onContinue;

    REFLECT(CelebrationFrame, SequenceFrame, _spineGraphic, _confettiVFX, _bannerVFX, _scrollingBG, _onContinue,
            SpawnConfettiVFX, SpawnBannerVFX, AnimateStats, OnAnimationDone, DidPressContinue);
};

}  // namespace Fizzwick2
