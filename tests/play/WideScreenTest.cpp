#include "support/GameTest.h"

namespace Platform {

void PrintTo(const WindowSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

}  // namespace Platform

namespace Engine {
namespace {

/// A 21:9 phone, whose screen shows the interface 1988 units wide. Whatever can be touched must stay in the middle
/// 1334 that every screen shape shows, and be at least a finger across.
class WideScreen : public Testing::GameTest {
protected:
    static constexpr Platform::WindowSize Phone{2520, 1080};
    static constexpr float Middle = 1334;
    static constexpr float Finger = 64;

    static Drive::Options On(Platform::WindowSize screen) { return {.size = screen}; }
    static Drive::Options OnPhone() { return On(Phone); }

    /// Checks every touchable in sight, after the script has played and the screen has settled.
    void ExpectInReach(std::string_view script) {
        SCOPED_TRACE(script);
        Play(script);
        Play("wait 1");
        const Vec2 screen = Screen::Size();
        const float pixelsPerUnit = screen.y / 852;  // The interface is 852 units high on any screen this wide.
        const float left = screen.x / 2 - Middle / 2 * pixelsPerUnit, right = screen.x / 2 + Middle / 2 * pixelsPerUnit;
        int seen = 0;
        for (const Drive::Sighting& sighting : Drive::LookAround()) {
            if (!sighting.touchable) continue;
            ++seen;
            const std::string path = sighting.object->Path();
            EXPECT_GE(sighting.rect.min.x, left - 0.5f) << path;
            EXPECT_LE(sighting.rect.max.x, right + 0.5f) << path;
            EXPECT_GE(sighting.rect.Width() / pixelsPerUnit, Finger - 0.5f) << path;
        }
        EXPECT_GT(seen, 0);
    }
};

TEST_F(WideScreen, TheTitleAndItsSettingsAreWithinReach) {
    Launch(OnPhone());
    Play("loaded; until Start 20; wait 2; tap ClaimParcel; wait 2");
    ExpectInReach("wait 0");
    ExpectInReach("tap Options");
    for (const char* tab : {"GameTab", "SystemTab", "AboutTab"}) ExpectInReach(fmt::format("tap {}", tab));
}

TEST_F(WideScreen, TheMapItsSettingsAndTheLevelDetailsAreWithinReach) {
    LaunchAt("map:1:12", OnPhone());
    ExpectInReach("wait 2");
    ExpectInReach("tap Settings");
    ExpectInReach("back; wait 1; tap NextLevel");
}

/// A window of the map: what opens it and what opens within it, each checked in turn, and what closes it all again.
struct MapWindow {
    std::vector<std::string_view> steps;
    std::string_view close = "back";
};

const MapWindow MapWindows[] = {
    {{"tap OpenVenue", "tap ShopTab", "tap FurnishingsTab", "tap QuestsTab"}, "tap CloseVenue"},
    {{"tap Settings", "tap SystemTab", "tap AboutTab"}},
    {{"tap NextLevel"}},
    {{"tap Quests"}},
    {{"tap Patrons", "tap bart"}, "back; wait 1; back"},
    {{"tap Workers"}},
    {{"tap Market"}},
    {{"tap BuyCoins"}},
    {{"tap OpenProfile", "tap EditAvatar", "back; wait 1; tap LevelInfo", "back; wait 1; tap EditName"},
     "back; wait 1; back"},
};

struct EveryWindow : WideScreen, testing::WithParamInterface<Platform::WindowSize> {};

TEST_P(EveryWindow, OfTheMapIsWithinReach) {
    LaunchAt("map:1:12", On(GetParam()));
    Play("wait 2");
    for (const MapWindow& window : MapWindows) {
        for (const std::string_view step : window.steps) ExpectInReach(step);
        Play(window.close);
        Play("wait 1");
        EXPECT_TRUE(Sees("MapButtonsUI/Bar/OpenVenue")) << window.steps.front() << " is closed again";
    }
}
INSTANTIATE_TEST_SUITE_P(Screens, EveryWindow,
                         testing::Values(Platform::WindowSize{2520, 1080}, Platform::WindowSize{1920, 1080}),
                         [](const auto& screen) {
                             return fmt::format("{}x{}", screen.param.width, screen.param.height);
                         });

}  // namespace
}  // namespace Engine
