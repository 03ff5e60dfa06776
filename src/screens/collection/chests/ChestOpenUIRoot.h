#pragma once

#include <deque>

#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/UIRoot.h"
#include "screens/collection/chests/ChestOpenEnumerateFrame.h"
#include "screens/collection/chests/ChestRewardData.h"

namespace Fizzwick2 {

/// Opens the chests of its ChestRewardData. All are credited and saved before the first is shown, so leaving the game
/// during the show loses nothing.
class ChestOpenUIRoot : public UIRoot, public ISequenceWindow {
public:
    /// The back key is a tap.
    bool TryCloseWindow() override;

private:
    Routine InitializeRoutine() override;
    void DrawResults(std::vector<ChestRewardQueueItem> toReward);
    /// Closes the screen when none is left.
    void AnimateNextChest();
    void Close();

    Ref<ChestOpenEnumerateFrame> _enumerateFrame;

    std::deque<ChestDrawResult> _drawResults;
    Deferred _sceneDataDeferred;

    REFLECT(ChestOpenUIRoot, UIRoot, _enumerateFrame);
};

}  // namespace Fizzwick2
