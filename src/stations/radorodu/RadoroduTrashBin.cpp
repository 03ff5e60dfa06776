/*
 * Takes scrolls, and stones that bear a rune, then discards the scroll and plays the gulp.
 */
#include "stations/radorodu/RadoroduTrashBin.h"

#include "stations/radorodu/RuneStone.h"
#include "stations/radorodu/Scroll.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(RadoroduTrashBin);

bool RadoroduTrashBin::ShouldAllowDrop(Draggable& draggable, bool& /*lowPriority*/) {
    // One rune bit is enough to pass. A bare stone is refused here and never reaches the scroll
    // test.
    if (const auto stone = draggable.GetComponent<RuneStone>()) return stone->GetOrderValue() & Constants::RUNES;
    return static_cast<bool>(draggable.GetComponent<Scroll>());
}

// A stone sees to itself, wherever it is dropped.
void RadoroduTrashBin::DidDrop(Draggable& draggable) {
    if (const auto scroll = draggable.GetComponent<Scroll>()) scroll->Discard();
    _animator->SetTrigger("Gulp");
}

}  // namespace Fizzwick2
