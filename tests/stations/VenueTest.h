/*
 * Turns object names into touches. A name is looked up inside the first venue found, the centre of
 * the collider under that object is projected through the main camera, and the driver taps, drags
 * or touches at that pixel. The lookup runs anew for each gesture, so a name follows its object
 * when it moves.
 */
#pragma once

#include "engine/render/Camera.h"
#include "level/LevelTest.h"
#include "stations/common/VenueRoot.h"

namespace Fizzwick2 {

/// A venue played by touches on its objects, which go by their names.
class VenueTest : public LevelTest {
protected:
    static constexpr std::string_view Nowhere = "Wall";

    static void SetLevel(std::string_view item, int level, int venue = 0) {
        auto& venues = VenueDataController::Get();
        venues.SetShopItemLevel({venue, venues.VenueDataForIndex(venue)->shopItems.SaveIndexForKey(item)}, level);
    }

    static Ref<GameObject> Named(std::string_view name) {
        const Ref<GameObject> venue = Scenes::FindAll<VenueRoot>().at(0)->Owner();
        for (const Ref<Component>& component : Scenes::FindAll<Component>(true)) {
            if (component->Name() == name && component->Owner()->IsWithin(*venue)) {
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
        // Nowhere skips the lookup and gives the world point (0, 3.4), and so does an object
        // without a collider. A name that the venue lacks still throws in Named.
        const auto collider = name == Nowhere ? nullptr : Named(name)->GetComponentInChildren<Collider>(true);
        return Pixel(collider ? collider->Bounds().Center() : Vec2(0, 3.4f));
    }
    static Vec2 At(const Ref<Patron>& patron) { return Pixel(patron->GetDropArea()->FocusPoint()); }

    void Press(std::string_view name) { _driver->Tap(At(name)); }
    void Drag(std::string_view from, const auto& to) { _driver->Drag(At(from), At(to), 0.1f); }
    void Touch(int finger, TouchPhase phase, const auto& where) { _driver->Touch(finger, phase, At(where)); }
};

}  // namespace Fizzwick2
