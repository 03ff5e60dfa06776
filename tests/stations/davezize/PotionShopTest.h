#pragma once

#include "stations/VenueTest.h"
#include "stations/davezize/Bottle.h"
#include "stations/davezize/BottleMaker.h"

namespace Fizzwick2 {

/// The potion shop, played by touches.
class PotionShopTest : public VenueTest {
protected:
    /// Every station is open, with three places on each table, and Bart comes for those orders.
    void OpenFor(std::string_view orders, std::vector<WorkerAbility> abilities = {}, int visits = 1) {
        _prepare = [abilities] {
            for (const char* item : {"single_tabletop", "double_tabletop", "grill"}) SetLevel(item, 3);
            WorkerDataController::Get().ClearActiveWorkerAbilities();
            for (const WorkerAbility ability : abilities) WorkerDataController::Get().AddWorkerAbility(ability, 0);
        };
        Open(Barts(visits, orders), "1:21");
        Wait(0.5f);
    }

    void FillTubs() {
        for (const char* tub : {"RedTub", "YellowTub", "BlueTub"}) Press(tub);
        Wait(4.2f);
    }

    /// -1 if no flask stands there.
    static int In(std::string_view place) {
        const auto flask = The<DropArea>(place)->dropDelegate.As<Bottle>();
        return flask ? flask->Contents() : -1;
    }
    static bool IsBackIn(std::string_view place) {
        const auto item = The<Draggable>(place);
        return item && !item->IsLifted() && item->Owner()->LocalPosition() == Vec2(0);
    }
};

}  // namespace Fizzwick2
