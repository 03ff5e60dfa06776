/*
 * Plays one full round of the game, from the main menu through a won level, a claimed quest and a
 * bought upgrade into the next level. The red tub is measured in both levels, so the test shows
 * that a purchase on the map changes play.
 */
#include "engine/render/SpriteRenderer.h"
#include "framework/NavigationSignals.h"
#include "gamedata/stats/StatsDataController.h"
#include "play/map/MapFixture.h"
#include "stations/davezize/Tub.h"

namespace Fizzwick2 {
namespace {

class Journey : public Testing::MapFixture {
protected:
    struct RedTub {
        int portions;
        Asset<Sprite> look;
    };

    /// Starts the level whose details are showing, and fills its red tub.
    RedTub StartLevel() {
        // Needs the level details open or about to open. The tub is refilled before its supply is
        // read, and the values are returned by copy because the level is left before they are
        // compared.
        Play("until LevelDetailsUI/Play; wait 0.6; tap LevelDetailsUI/Play; wait 0.2; loaded; wait 8");
        Play("tap RedTub/RefillButton; wait 5");
        return {Drive::Aim("RedTub").object->GetComponent<Tub>()->Supply(),
                Drive::Aim("RedTub/Staves").object->GetComponent<SpriteRenderer>()->GetSprite()};
    }

    /// Goes home from the results, and through whatever the map has to celebrate.
    void GoHome() {
        Play("until Results/Next 30; wait 1; tap Results/Next; wait 0.5; loaded");
        Celebrate();
    }

    void Celebrate() {
        // Goes through all 16 looks, 32 seconds at least, even when nothing shows, since one
        // celebration may follow another after a pause.
        for (int look = 0; look < 16; ++look) {
            Play("wait 2");
            for (const std::string button : {"LevelUpUI/Collect", "LevelUpUI/Continue"}) {
                if (Sees(button)) Play("wait 1; tap " + button);
            }
        }
    }
};

TEST_F(Journey, PlayEarnUpgradeAndPlayAgain) {
    Arrive("map:1:8");
    MessageBroker::Publish<EnterMainMenuSignal>();
    Play(
        "until MainMenuUI/Play 30; wait 1; tap Parcel/Frame/Close; wait 1; tap MainMenuUI/Play; wait 0.5; loaded; wait "
        "0.5");
    OpenTab("LevelsTab");
    Play("tap \"8\"");
    const RedTub before = StartLevel();
    EXPECT_EQ(before.portions, 4);
    ASSERT_EQ(Play("autoplay 2")["won"], true);
    GoHome();
    EXPECT_EQ(TextOf("NextLevel/Number"), "9");

    OpenTab("QuestsTab");
    const int coins = Player().Coins();
    Play("tap Claim");
    EXPECT_EQ(StatsDataController::Get().StatusForVenueQuest(0, 0), QuestStatus::Claimed);
    // The quest pays 40 coins; more may come in with it, hence no exact sum.
    EXPECT_GE(Player().Coins(), coins + 40);
    EXPECT_EQ(TextOf("QuestsTab/Progress"), "1/16");
    // Clears whatever the claim set off, which could cover the shop.
    Celebrate();

    Play("tap ShopTab; tap red_tub; wait 0.4; tap Buy; wait 1.5; tap UpgradeCard/Continue");
    Celebrate();
    Play("tap ShopWindow/Close; wait 0.3; tap CloseVenue; wait 1; tap NextLevel");
    const RedTub after = StartLevel();
    EXPECT_EQ(after.portions, 6);
    EXPECT_NE(after.look, before.look);
}

}  // namespace
}  // namespace Fizzwick2
