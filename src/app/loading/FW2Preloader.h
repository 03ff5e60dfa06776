#pragma once

#include "app/loading/LoadingDisplay.h"
#include "framework/NavigationSignals.h"
#include "framework/scenes/Preloader.h"
#include "gamedata/catalogue/TipsList.h"

namespace Fizzwick2 {

/// The loading screen between the map and the levels, with tips for the level ahead. In its quick mode, which the
/// animator knows as "QuickMode", it shows none.
class FW2Preloader : public Preloader {
public:
    Promise ShowPreloaderPromise() override;
    void SetProgressCount(int value) { _display->SetProgressCount(value); }
    /// Shows the next tip. An animation calls it every few seconds.
    void UpdateTips();

protected:
    Routine InitializeRoutine() override;

private:
    void OnWillShow(const WillShowPreloader& signal);
    void OnLoggedIn(const std::string& playerId);
    void RecalculateTips(int venue, int level);

    Ref<LoadingDisplay> _display;
    Ref<Label> _tipMessageText;
    Ref<GameObject> _tipRecipeRoot;
    Asset<TipsList> _defaultTipsList;
    /// By venue.
    std::vector<Asset<VenueTipsList>> _venueTipsList;

    std::vector<TipItem> _activeTips;
    std::size_t _activeTipsCounter = 0;

    REFLECT(FW2Preloader, Preloader, _display, _tipMessageText, _tipRecipeRoot, _defaultTipsList, _venueTipsList,
            UpdateTips);
};

}  // namespace Fizzwick2
