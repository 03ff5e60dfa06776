#include "engine/render/Camera.h"
#include "framework/NavigationSignals.h"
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

/// How far in from the screen's sides, as shares of its width, lie the outermost things in sight whose paths begin so.
struct Margins {
    float left = 1, right = 1;
};

Margins MarginsOf(std::string_view pathStart) {
    const float width = Screen::Size().x;
    Margins margins;
    for (const Drive::Sighting& sighting : Drive::LookAround()) {
        if (!sighting.object || !sighting.object->Path().starts_with(pathStart)) continue;
        margins.left = std::min(margins.left, sighting.rect.min.x / width);
        margins.right = std::min(margins.right, 1 - sighting.rect.max.x / width);
    }
    return margins;
}

struct Venue {
    const char* name;
    const char* level;
    const char* scene;
};

void PrintTo(const Venue& venue, std::ostream* out) {
    *out << venue.level;
}

/// A 4:3 tablet sees a level as a 16:9 screen does: its stations and its HUD keep the same share of margin at each
/// side. Back on the map, its view is as it was.
class SquarishScreen : public Testing::GameTest, public testing::WithParamInterface<Venue> {
protected:
    std::pair<Margins, Margins> StationsAndHud(Platform::WindowSize screen) {
        LaunchAt(GetParam().level, {.size = screen});
        Play("wait 8");
        return {MarginsOf(GetParam().scene), MarginsOf("GameUI/")};
    }
};

TEST_P(SquarishScreen, KeepsTheMarginsOfAWideOneInALevel) {
    const auto [wideStations, wideHud] = StationsAndHud({1920, 1080});
    const auto [stations, hud] = StationsAndHud({1024, 768});
    constexpr float Pixel = 1.0f / 1024;
    EXPECT_NEAR(stations.left, wideStations.left, 2 * Pixel);
    EXPECT_NEAR(stations.right, wideStations.right, 2 * Pixel);
    EXPECT_NEAR(hud.left, wideHud.left, 2 * Pixel);
    EXPECT_NEAR(hud.right, wideHud.right, 2 * Pixel);
    EXPECT_GT(std::min({stations.left, stations.right, hud.left, hud.right}), 0.05f);

    const float levelView = Camera::Main()->OrthographicSize();
    MessageBroker::Publish(Fizzwick2::EnterMapSignal{});
    Play("loaded; wait 1");
    EXPECT_LT(Camera::Main()->OrthographicSize(), levelView);
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), 4.2f);
}
INSTANTIATE_TEST_SUITE_P(Venues, SquarishScreen,
                         testing::Values(Venue{"Davezize", "1:5", "DavezizePotions/"},
                                         Venue{"Radorodu", "2:3", "RadoroduEnchantments/"}),
                         [](const auto& venue) { return std::string(venue.param.name); });

/// A screen whose figures and frames stand near the sides of the screen, how to come to it, and what to measure.
struct SideBySide {
    const char* name;
    const char* level;  ///< Empty for the title.
    const char* script;
    std::vector<const char*> targets;
};

void PrintTo(const SideBySide& screen, std::ostream* out) {
    *out << screen.name;
}

/// The sheets are drawn for 16:9. On a squarer screen what stands beside the sides keeps the share of margin that it
/// has there, on each side, and the results' figures keep the room between them and the frame.
class NarrowerScreen : public Testing::GameTest, public testing::WithParamInterface<SideBySide> {
protected:
    /// The margins of each target, as shares of the screen's width, and how far the cheering pair stand from the frame.
    std::pair<std::vector<Margins>, float> Measure(Platform::WindowSize screen) {
        const SideBySide& side = GetParam();
        if (*side.level) {
            LaunchAt(side.level, {.size = screen});
        } else {
            Launch({.size = screen});
            Play("loaded");
        }
        Play(side.script);
        Play("wait 1");
        const float width = Screen::Size().x;
        std::vector<Margins> margins;
        for (const char* target : side.targets) {
            const Drive::Sighting seen = Drive::Aim(target);
            margins.push_back({seen.rect.min.x / width, 1 - seen.rect.max.x / width});
        }
        float room = 1;
        if (const auto frame = Drive::FindTarget("Results/Tally")) {
            room = std::min(frame->rect.min.x - Drive::Aim("Festivities/lyra").rect.max.x,
                            Drive::Aim("Festivities/noam").rect.min.x - frame->rect.max.x) /
                   width;
        }
        return {margins, room};
    }
};

TEST_P(NarrowerScreen, KeepsTheMarginsOfTheSheetsBesideItsFiguresAndFrames) {
    const auto [wide, wideRoom] = Measure({1334, 750});
    constexpr float Pixel = 1.0f / 1024;
    EXPECT_GT(wideRoom, 8 * Pixel) << "the cheering pair stand clear of the frame";
    for (const Platform::WindowSize screen : {Platform::WindowSize{1024, 768}, Platform::WindowSize{1280, 800}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        const auto [narrow, room] = Measure(screen);
        EXPECT_GE(room, wideRoom - 2 * Pixel);
        for (size_t i = 0; i < narrow.size(); ++i) {
            EXPECT_GE(narrow[i].left, wide[i].left - 2 * Pixel) << GetParam().targets[i];
            EXPECT_GE(narrow[i].right, wide[i].right - 2 * Pixel) << GetParam().targets[i];
        }
    }
}
INSTANTIATE_TEST_SUITE_P(
    Screens, NarrowerScreen,
    testing::Values(
        SideBySide{"Results", "1:5", "autoplay; wait 12", {"Festivities/lyra", "Festivities/noam", "Tally"}},
        SideBySide{"Market", "map:1:12", "wait 2; tap Market; wait 2", {"Stall", "GemsTab"}},
        SideBySide{"Patrons", "map:1:12", "wait 2; tap Patrons; wait 2", {"PatronUI/Collection/Frame"}},
        SideBySide{"Title", "", "until Start 20; wait 2; tap ClaimParcel; wait 2", {"Title/Logo", "Options"}}),
    [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
}  // namespace Engine
