#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "framework/scenes/SceneRoot.h"
#include "gamedata/venues/VenueDataController.h"
#include "persistence/PlayerDataController.h"
#include "support/GameTest.h"

namespace Testing {

/// A player on the map, by default before level 16: every furnishing is built, and nothing is at its top level.
class MapFixture : public GameTest {
protected:
    void Arrive(const std::string& level = "map:1:16") {
        LaunchAt(level);
        Play("wait 0.5");
    }

    static Fizzwick2::PlayerDataController& Player() { return Fizzwick2::PlayerDataController::Get(); }
    static Fizzwick2::VenueDataController& Venues() { return Fizzwick2::VenueDataController::Get(); }
    static bool IsLoaded(std::string_view scene) { return Engine::Scenes::IsLoaded(scene); }

    void OpenTab(const std::string& tab) { Play("tap Davezize/Building; wait 0.4; tap " + tab); }
    /// Scrolls down until the target is well in view.
    void ScrollTo(const std::string& target) {
        for (int drag = 0; drag < 30 && !IsInReach(target); ++drag) {
            Play("down 0 400,600; move 0 400,560; move 0 400,400; wait 0.3; up 0 400,400");
        }
    }
    void OpenItem(const std::string& tab, const std::string& key) {
        OpenTab(tab);
        ScrollTo(key);
        Play("tap " + key + "; wait 0.4");
    }

    /// Calls back on each such signal from now on.
    template <class Signal>
    void On(auto handler) {
        Engine::MessageBroker::Receive<Signal>(&_listener, std::move(handler));
    }

private:
    static bool IsInReach(const std::string& target) {
        const auto seen = Drive::FindTarget(target);
        return seen && !seen->IsCovered() && seen->rect.Center().y > 130;
    }

    Engine::Object _listener;
};

}  // namespace Testing
