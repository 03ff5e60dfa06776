#include <malloc.h>

#include "engine/render/RenderSystem.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using Engine::Bitmap;
using Engine::RenderSystem;
using Engine::Runtime;

/// A screen, reached by touches from a profile, on which the picture is then taken.
struct Screen {
    std::string name;
    std::string profile;  // Empty for a new player's.
    std::string reach;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class Redraw : public GameTest, public testing::WithParamInterface<Screen> {
protected:
    /// The share of pixels that differ between what was drawn bit by bit and a frame drawn whole.
    static int DifferingPixels() {
        RenderSystem& rendering = Runtime::Get<RenderSystem>();
        const Bitmap saved = rendering.Screenshot(1);
        rendering.SetFullRedraw(true);
        const Bitmap whole = rendering.Screenshot(1);
        rendering.SetFullRedraw(false);
        int differing = 0;
        for (size_t i = 0; i < whole.Pixels().size(); ++i) differing += saved.Pixels()[i] != whole.Pixels()[i];
        return differing;
    }
};

TEST_P(Redraw, DrawingOnlyWhatChangedGivesThePictureOfAWholeFrame) {
    const Screen& screen = GetParam();
    const Drive::Options drawn{.drawEveryFrame = true};
    screen.profile.empty() ? Launch(drawn) : LaunchAt(screen.profile, drawn);
    Play(screen.reach);
    // A few frames apart, so that things move in between and the kept layer is used.
    for (int look = 0; look < 3; ++look) {
        EXPECT_EQ(DifferingPixels(), 0) << "look " << look;
        Play("wait 0.7");
    }
}

TEST_F(GameTest, ALongLevelHoldsNoTexturesButThoseItDrawsWith) {
    LaunchAt("1:40", {.drawEveryFrame = true});
    // The surface grows while the level comes in, and the screen is kept over it now and then.
    Play("until Hud/Pause; wait 6");
    // The software driver that the tests draw with keeps its textures in large blocks of the process's own memory,
    // beside the game's own, such as the fonts (13 MB), where a surface that growing replaced would take 100 MB.
    const double held = static_cast<double>(mallinfo2().hblkhd);
    const double drawnWith = static_cast<double>(Runtime::Get<RenderSystem>().TextureBytes());
    constexpr double OwnBlocks = 40e6;
    EXPECT_GT(drawnWith, 0);
    EXPECT_LT(held, drawnWith + OwnBlocks) << "of which not the textures': " << (held - drawnWith) / 1e6 << " MB";
}

/// Level 40 as a player reaches it, from the map by the next level's button, and as it starts directly.
TEST_F(GameTest, ALevelHoldsTheSameTexturesHoweverItIsReached) {
    constexpr std::string_view Played = "until Hud/Pause 60; wait 25";
    std::vector<std::size_t> held;
    for (const auto& [profile, reach] : {std::pair{"1:40", ""},
                                         {"map:1:40",
                                          "wait 3; tap MapButtonsUI/Bar/NextLevel; "
                                          "wait 3; tap LevelDetailsUI/Frame/Content/Details/Play; "}}) {
        LaunchAt(profile, {.drawEveryFrame = true});
        Play(std::string(reach) + std::string(Played));
        held.push_back(Runtime::Get<RenderSystem>().TextureBytes());
    }
    // What the map drew with, and what the level drew with while it came in, are let go of once it is not drawn.
    EXPECT_LE(held[1], held[0]) << "directly " << held[0] / 1e6 << " MB, from the map " << held[1] / 1e6 << " MB";
}

class SeededRun : public GameTest {};

TEST_F(SeededRun, DrawsTheSamePictureEachTime) {
    // Every frame drawn, so that the glyphs of the loading screen are laid into the atlas before the menu's.
    std::vector<Bitmap> pictures;
    for (int run = 0; run < 2; ++run) {
        Launch({.launch = {.seed = 7}, .drawEveryFrame = true});
        Play("loaded; wait 3");
        pictures.push_back(Runtime::Get<RenderSystem>().Screenshot(1));
    }
    const auto differing =
        std::ranges::count_if(std::views::iota(size_t{0}, pictures[0].Pixels().size()),
                              [&](size_t at) { return pictures[0].Pixels()[at] != pictures[1].Pixels()[at]; });
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Redraw,
    testing::Values(Screen{"MenuUnderParcel", "", "loaded; wait 3"},
                    Screen{"Menu", "", "loaded; wait 2; tap CrossTitleRewardUI/Parcel/Frame/Close; wait 2"},
                    Screen{"Map", "map:1:40", "wait 2"}, Screen{"Level", "1:40", "until Hud/Pause; wait 6"},
                    Screen{"Shop", "map:1:40",
                           "wait 2; tap \"Venue\"; wait 2; tap VenueUI/Frame/Window/ShopTab; wait 2"},
                    Screen{"Paused", "1:40", "until Hud/Pause; wait 4; tap Hud/Pause; wait 2"},
                    Screen{"Results", "1:5", "until Hud/Pause; autoplay 3; until Results/Buttons 30; wait 3"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Testing
