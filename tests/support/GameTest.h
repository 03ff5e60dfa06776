#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/scene/Scenes.h"
#include "support/ExpectedErrors.h"

namespace Testing {

/// The whole game under the driver. A test calls one of the Launch functions, then plays.
class GameTest : public testing::Test {
protected:
    /// Starts the game and steps no frame yet.
    void Launch(Drive::Options options = {});

    /// Starts the game as --level does, "1:12" for that level or "map:1:12" for the map before it, and waits until
    /// the loading screen is down.
    void LaunchAt(std::string level, Drive::Options options = {});

    /// Runs driver commands, one a line or parted by semicolons, and returns the last answer. One that fails, or taps
    /// something that is covered, ends the test.
    Drive::Json Play(std::string_view script);

    static bool Sees(std::string_view target) { return Drive::FindTarget(target).has_value(); }
    /// The text of the target's label.
    static std::string TextOf(std::string_view target);

    Engine::ScopedTimeZone _zone{"UTC"};
    std::optional<Drive::Driver> _driver;
};

}  // namespace Testing
