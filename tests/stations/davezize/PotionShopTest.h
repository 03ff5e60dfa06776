#pragma once

#include "engine/render/Camera.h"
#include "level/LevelTest.h"
#include "stations/davezize/Bottle.h"
#include "stations/davezize/BottleMaker.h"

namespace Fizzwick2 {

/// The potion shop, played by touches on its objects, which go by the ends of their paths.
class PotionShopTest : public LevelTest {
protected:
    static constexpr std::string_view Nowhere = "Wall";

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

    static void SetLevel(std::string_view item, int level) {
        auto& venues = VenueDataController::Get();
        venues.SetShopItemLevel({0, venues.VenueDataForIndex(0)->shopItems.SaveIndexForKey(item)}, level);
    }

    static Ref<GameObject> Named(std::string_view name) {
        for (const Ref<Component>& component : Scenes::FindAll<Component>(true)) {
            if (component->Name() == name && component->Owner()->Path().starts_with("DavezizePotions")) {
                return component->Owner();
            }
        }
        throw std::runtime_error(fmt::format("The shop has no {}", name));
    }
    template <class T>
    static Ref<T> The(std::string_view name) {
        return Named(name)->GetComponentInChildren<T>(true);
    }

    static Vec2 Pixel(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
    static Vec2 At(std::string_view name) {
        const Ref<GameObject> object = Named(name);
        const auto collider = name == Nowhere ? nullptr : object->GetComponentInChildren<Collider>(true);
        return Pixel(collider ? collider->Bounds().Center() : Vec2(0, 3.4f));
    }
    static Vec2 At(const Ref<Patron>& patron) { return Pixel(patron->GetDropArea()->FocusPoint()); }

    void Press(std::string_view name) { _driver->Tap(At(name)); }
    void Drag(std::string_view from, const auto& to) { _driver->Drag(At(from), At(to), 0.1f); }
    void Touch(int finger, TouchPhase phase, const auto& where) { _driver->Touch(finger, phase, At(where)); }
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
