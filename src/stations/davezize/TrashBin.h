#pragma once

#include "engine/animation/Animator.h"
#include "stations/dragdrop/DropArea.h"

namespace Fizzwick2 {

/// Takes flasks with anything in them and burnt fish, at a price.
class TrashBin : public Component, public IDropDelegate {
private:
    void Awake() override;
    bool ShouldAllowDrop(Draggable& item, bool& lowPriority) override;
    void DidDrop(Draggable& item) override;
    void OnDropAreaSelect(Draggable& /*item*/) override { OpenLid(true); }
    void OnDropAreaDeselect(Draggable& /*item*/) override { OpenLid(false); }
    void OpenLid(bool open);
    int DiscardCost() const;

    Ref<Animator> _animator;
    bool _disableTrashCost = false;

    REFLECT(TrashBin, Component, _animator);
};

}  // namespace Fizzwick2
