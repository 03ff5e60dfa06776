/*
 * Declares the window that sells a venue; it serves a single venue and is unloaded on leaving.
 */
#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/UIRoot.h"
#include "screens/map/shop/AmountTag.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

struct VenueData;

/// Describes a locked venue and sells it, to a player of a high enough level.
class VenueUnlockUIRoot : public UIRoot, public ISequenceWindow {
public:
    void DidPressUnlockButton();
    void DidPressClose();
    bool TryCloseWindow() override;

private:
    Routine InitializeRoutine() override;
    void ShowVenueUnlock(int venueID);
    // Hides and unloads the window, then runs `then`; calls after the first are dropped, along
    // with their callback.
    void Leave(std::function<void()> then);

    Ref<Label> _titleText, _descriptionText;
    Ref<Image> _picture;
    Ref<GameObject> _bulletRoot;
    Asset<Prefab> _bulletPrefab;
    Ref<AmountTag> _coinCost, _manaCost, _gemCost;
    Ref<TooltipBubble> _tooltip;

    // Not owned. Null until a venue is shown, and being set also marks the window as taken.
    const VenueData* _currentVenueData = nullptr;
    // Once true it stays so, as the window does not come back.
    bool _isLeaving = false;

    REFLECT(VenueUnlockUIRoot, UIRoot, _titleText, _descriptionText, _picture, _bulletRoot, _bulletPrefab, _coinCost,
            _manaCost, _gemCost, _tooltip, DidPressUnlockButton, DidPressClose);
};

}  // namespace Fizzwick2
