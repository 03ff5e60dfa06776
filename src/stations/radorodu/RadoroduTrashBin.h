#pragma once

#include "engine/animation/Animator.h"
#include "stations/dragdrop/Draggable.h"
#include "stations/dragdrop/DropArea.h"

namespace Fizzwick2 {

/// The clam that swallows scrolls and carved stones, free of charge.
class RadoroduTrashBin : public Component, public IDropDelegate {
public:
    bool ShouldAllowDrop(Draggable& draggable, bool& lowPriority) override;
    void DidDrop(Draggable& draggable) override;
    void OnDropAreaSelect(Draggable& /*draggable*/) override { _animator->SetBool("Open", true); }
    void OnDropAreaDeselect(Draggable& /*draggable*/) override { _animator->SetBool("Open", false); }

private:
    void Awake() override { GetComponent<DropArea>()->dropDelegate = this; }

    Ref<Animator> _animator;

    REFLECT(RadoroduTrashBin, Component, _animator);
};

}  // namespace Fizzwick2
