/*
 * Declares the screen root that holds a level's panels and the state they share. The private
 * methods are reached through signals registered in Initialize, while the public ones are
 * callbacks for the ad that the screen starts with itself as delegate.
 */
#pragma once

#include <optional>

#include "commerce/ads/AdsController.h"
#include "engine/scene/Prefab.h"
#include "framework/scenes/SceneRoot.h"
#include "level/LevelSignals.h"

namespace Fizzwick2 {

// Declared here and included in the source file, so that users of this header do not depend on
// every panel.
class BaseFrame;
class BaseModal;
class CoinAnimationHandler;
class DoubleCoinsFrame;
class FailHighlightAnimations;
class InGameFrame;
class PauseFrame;
class PreGameFrame;
class ResultsFrame;
class WorkerVisualsHandler;
struct VenueData;

/// Owns the panels of a level and shows the one that the level's state calls for. It does not run the level.
class GameUIRoot : public SceneRoot, public AdsControllerDelegate {
public:
    // The double-coins video.
    void OnAdsFinishedPlaying() override;
    void OnAdsSkippedPlaying() override;
    void OnAdsFailed() override;

private:
    void Initialize() override;
    void ReceiveLevelSignals();
    void ReceivePanelSignals();

    void StartPreGame(const PreGameStartSignal& signal);
    Routine ShowingGoals();
    void ShowHud();
    void ShowPause();
    void ShowRecipes();
    Routine ShowingResults(ResultsStartSignal results);
    Routine HighlightingFail(HighlightLevelFailed fail);

    Ref<PreGameFrame> _pregameUI;
    Ref<InGameFrame> _ingameUI;
    Ref<WorkerVisualsHandler> _workerVisuals;
    Ref<CoinAnimationHandler> _coinAnimation;
    Ref<ResultsFrame> _resultsUI;
    Ref<FailHighlightAnimations> _failAnimations;
    Ref<BaseFrame> _blackoutFrame;
    Ref<PauseFrame> _pauseUI;
    Ref<BaseFrame> _optionsUI;
    Ref<BaseModal> _modalUI;
    Ref<DoubleCoinsFrame> _doubleCoinUI;
    Asset<Prefab> _angryPatronVFX;

    // Null until StartPreGame finds the active venue. Points into the venue data and is not owned.
    const VenueData* _venueData = nullptr;
    // A copy of the active level's conditions, set together with _venueData.
    LevelConditions _conditions;
    // Empty unless a HighlightLevelFailed has arrived. Its presence, not the results signal,
    // selects the fail sequence.
    std::optional<HighlightLevelFailed> _failDetails;

    REFLECT(GameUIRoot, SceneRoot, _pregameUI, _ingameUI, _workerVisuals, _coinAnimation, _resultsUI, _failAnimations,
            _blackoutFrame, _pauseUI, _optionsUI, _modalUI, _doubleCoinUI, _angryPatronVFX);
};

}  // namespace Fizzwick2
