/*
 * Drives the small windows that open over the map and checks what they show and what they leave in
 * the saved player and venue data. A test begins on the map, brings up a scene by loading it
 * directly or publishing a message, then plays a script of taps and waits. The scripted waits
 * matter, since scenes load and close over several frames.
 */
#include "engine/ui/Image.h"
#include "engine/ui/TextInput.h"
#include "guidance/TutorialHooks.h"
#include "platform/desktop/DesktopServices.h"
#include "play/map/MapFixture.h"
#include "screens/map/MapSignals.h"
#include "screens/map/NameChooserUISceneData.h"
#include "screens/map/PermissionRequestData.h"

namespace Fizzwick2 {
namespace {

class SmallScreens : public Testing::MapFixture {
protected:
    void SetUp() override { Arrive("map:1:2"); }

    // The venue number travels in the message, not with the scene, so the scene gets 0.2 seconds
    // to load before the message goes out.
    void ShowUnlockScreen(int venue) {
        SceneBehaviour::LoadScenePromise(SceneType::VenueUnlockUI);
        Play("wait 0.2");
        MessageBroker::Publish(ShowVenueUnlock{venue});
        Play("wait 0.5");
    }

    static std::string Typed() { return Drive::Aim("NameField").object->GetComponent<TextInput>()->Text(); }
};

TEST_F(SmallScreens, AVenueIsUnlockedAtItsPlayerLevelForItsPriceAndThenOpens) {
    const VenueData& venue = *Venues().VenueDataForIndex(1);
    ShowUnlockScreen(1);
    Play("tap Unlock; wait 0.3");
    EXPECT_THAT(TextOf("VenueUnlockUI/Tooltip"), testing::StartsWith("Player level"));
    Play("back; wait 1; until NextLevel 0");

    // Experience comes in steps of 20 until the level requirement is met. The purse is then
    // emptied, so the next refusal can be due to the price alone.
    while (Player().CurrentPlayerLevelInfo().CurrentLevel() < venue.playerLevelUnlock)
        Player().EarnExperience(20, false);
    Player().SpendCoins(Player().Coins());
    ShowUnlockScreen(1);
    Play("tap Unlock; wait 0.5");
    EXPECT_FALSE(Venues().VenueIsUnlocked(1));

    // Twice the price would let both taps pay. From an empty purse, 2 x price - price leaves one
    // price, which proves a single charge.
    Player().EarnResources(venue.unlockCost * 2);
    Play("tap Unlock; tap Unlock; wait 1");
    EXPECT_TRUE(Venues().VenueIsUnlocked(1));
    EXPECT_EQ(Player().Coins(), venue.unlockCost.Coins());
    EXPECT_FALSE(IsLoaded("VenueUnlockUI"));
    EXPECT_EQ(TextOf("Summary/Title"), "Radorodu Enchantments");
}

TEST_F(SmallScreens, TheUnlockScreenShowsTheVenueThatItSells) {
    for (const auto& [venue, picture] : {std::pair{0, "davezize"}, {1, "radorodu"}}) {
        ShowUnlockScreen(venue);
        const Asset<Sprite>& shown = Drive::Aim("VenueUnlockUI/Picture").object->GetComponent<Image>()->GetSprite();
        // An absent sprite is compared as "none", so it fails the expectation instead of being
        // dereferenced.
        EXPECT_EQ(shown ? shown->name : "none", picture);
        Play("back; wait 1");
    }
}

TEST_F(SmallScreens, TheNameIsStoredAsTypedAndOnlyOnConfirming) {
    int closed = 0;
    On<NameChooserUIClosedSignal>([&] { ++closed; });
    ASSERT_EQ(Player().CurrentPlayerName(), "Player");  // Until the player chooses, which the field does not offer.
    SceneBehaviour::LoadScenePromise(SceneType::NameChooserUI, NameChooserUISceneData(false));
    Play("wait 0.6; back; wait 0.5");
    EXPECT_EQ(Typed(), "");
    Play("tap NameField; type Mo<b>; tap Confirm; wait 0.5");
    EXPECT_EQ(Player().CurrentPlayerName(), "Mo<b>");

    SceneBehaviour::LoadScenePromise(SceneType::NameChooserUI, NameChooserUISceneData(true));
    // The field is not tapped this time: typing has to continue after the stored name by itself.
    Play("wait 0.6; type ss");
    EXPECT_EQ(Typed(), "Mo<b>ss");
    Play("tap Cancel; wait 0.5");
    EXPECT_EQ(Player().CurrentPlayerName(), "Mo<b>");
    // Confirm closes the window once and Cancel once; the early back press must not add a third.
    EXPECT_EQ(closed, 2);
}

TEST_F(SmallScreens, ThePermissionScreenAsksTheSystemAndGoesOn) {
    auto& permissions = Platform::DesktopServices::Get().permissions;
    permissions.states[std::string(Platform::WriteStoragePermission)] = Platform::PermissionState::ShouldAsk;
    const PermissionRequestData request;
    SceneBehaviour::LoadScenePromise(SceneType::PermissionRequestUI, request);
    Play("wait 0.6; tap Ok");
    EXPECT_EQ(permissions.Check(Platform::WriteStoragePermission), Platform::PermissionState::Granted);
    EXPECT_FALSE(request.onCompleteDeferred.IsPending());
}

TEST_F(SmallScreens, ThoseThatNothingOpensYetLoadAndClose) {
    for (const SceneType scene : {SceneType::NewsUI, SceneType::MoreGamesUI, SceneType::NotificationAskUI}) {
        const Promise loaded = SceneBehaviour::LoadScenePromise(scene);
        Play("wait 0.2");
        EXPECT_TRUE(loaded && !loaded.IsPending() && !loaded.HasFailed());
    }
    // NotificationAskUI is loaded last in the loop above, which closes nothing itself, so it is
    // there to receive this signal.
    MessageBroker::Publish<AskNotificationQuestSignal>();
    Play("wait 0.4; tap Confirm; wait 0.5");
    EXPECT_FALSE(IsLoaded("NotificationAskUI"));
}

}  // namespace
}  // namespace Fizzwick2
