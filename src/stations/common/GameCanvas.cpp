/*
 * Sorts its canvas by group and adopts the elements that are registered for that group by signal.
 */
#include "stations/common/GameCanvas.h"

#include "engine/ui/Canvas.h"
#include "level/LevelSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(GameCanvas);

void GameCanvas::Awake() {
    GetComponent<Canvas>()->SetSortingOrder(SortingOrderOf(_layerSorting));
    Receive<GameCanvasRegisterEvent>([this](const GameCanvasRegisterEvent& event) {
        if (event.group != _layerSorting) return;
        // The parent comes first, since the local scale is relative to it.
        event.rect->SetParent(Owner());
        event.rect->SetLocalScale(event.scale);
        event.rect->SetPosition(event.position);
    });
}

}  // namespace Fizzwick2
