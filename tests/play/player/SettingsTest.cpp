/*
 * Plays the settings window and the prompts for account, age and rating, and checks that choices
 * reach the saved player data. Some tests kill or restart the game to see what was really stored.
 * Others press a button too early or without a network, where nothing may happen.
 */
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "online/social/FacebookManager.h"
#include "play/player/PlayerScreenTest.h"
#include "screens/map/PopupSignals.h"
#include "screens/player/prompts/AgePromptSceneData.h"

namespace Fizzwick2 {
namespace {

using Settings = PlayerScreenTest;

TEST_F(Settings, EveryChoiceSurvivesBeingKilled) {
    OpenMapOnDevice();
    // A tap aims at the middle of the slider, which is why the music volume is expected near 50.
    // Quieter takes one step, from 100 to 99.
    Play("tap Settings; wait 1; tap Music/Slider; tap Sounds/Quieter; tap Voices/Switch");
    Play("tap GameTab; tap BatterySaver/Switch; tap OfferRewardedAds/Switch");
    Play(R"(tap SystemTab; tap UseNotifications/Switch; tap ChooseLanguage; wait 1; tap "Deutsch"; wait 1)");
    EXPECT_EQ(TextOf("ChooseLanguage"), "Deutsch");
    // Killing skips an orderly quit, so only what was saved by then can come back.
    Play("back; wait 1; restart killed; loaded");

    EXPECT_NEAR(Player().BGMVolume(), 50, 1);
    EXPECT_EQ(Player().SFXVolume(), 99);
    EXPECT_FALSE(Player().VoiceEnabled() || Player().OfferRewardedAds() || Player().UseNotifications());
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_EQ(Localization::CurrentLanguage().code, "de");
}

TEST_F(Settings, APausedLevelHasItsOwnOptions) {
    LaunchAt("1:12");
    // The back key closes the options but leaves the level paused, at scale 0. Their own close
    // button resumes it, at scale 1.
    Play("wait 8; tap Pause; wait 1; tap OpenOptions; wait 1; tap ColorBlind/Switch; back; wait 1");
    EXPECT_TRUE(Player().ColorBlindEnabled());
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap OpenOptions; wait 1; tap Options/Close; wait 1");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Settings, StartingOverWaitsFiveSeconds) {
    OpenMap();
    // The first visit is abandoned after 4 seconds. On the second, Confirm is tapped at 3 and must
    // be ignored: the wait starts over and does not add up to 7.
    Play(
        "tap Settings; wait 1; tap SystemTab; tap ResetData; wait 4; back; wait 1; tap ResetData; wait 3; tap Confirm");
    EXPECT_GT(Player().Coins(), 0);
    // 3 + 2.5 seconds is past the five, so this time Confirm takes effect.
    Play("wait 2.5; tap Confirm; wait 1; loaded; until Play");
    EXPECT_EQ(Player().Coins(), 0);

    // The player who has started over must be asked for the terms again, and leaving with the back
    // key must not count as accepting.
    Play("wait 1; tap Parcel/Frame/Close; wait 1; tap Play; wait 1; back; wait 1");
    EXPECT_FALSE(Player().HasAcceptedTerms());
    Play("tap Play; wait 1; tap Accept; wait 1");
    EXPECT_TRUE(Player().HasAcceptedTerms());
}

TEST_F(Settings, TheAccountConnectsAndDisconnects) {
    OpenMap();
    SwitchAccount();
    EXPECT_TRUE(FacebookManager::Instance()->IsLoggedIn());
    Play("loaded; until ClaimGift; wait 1; tap ClaimGift; wait 2");
    SwitchAccount();
    Play("loaded; gone AdSpinner/Shade");
    EXPECT_FALSE(FacebookManager::Instance()->IsLoggedIn());
}

TEST_F(Settings, TheAccountWaitsForTheNetworkWhileThePageIsOpen) {
    OpenMap();
    // Looks the button up afresh at every call, so it reads the current state of the open page.
    const auto answers = [] { return Drive::Aim("Account").object->GetComponent<Button>()->IsInteractable(); };
    Play("tap Settings; wait 1; tap SystemTab; wait 0.5");
    EXPECT_TRUE(answers());
    Play("network off; wait 0.5; tap Account; wait 2");
    EXPECT_FALSE(answers());
    EXPECT_FALSE(FacebookManager::Instance()->IsLoggedIn());
    Play("network on; wait 0.5");
    EXPECT_TRUE(answers());
    Play("tap Account; wait 2");
    EXPECT_TRUE(FacebookManager::Instance()->IsLoggedIn());
}

TEST_F(Settings, TheAgePromptMustBeAnswered) {
    OpenMap();
    const AgePromptSceneData prompt;
    SceneBehaviour::LoadScenePromise(SceneType::AgePromptUI, prompt);
    Play("wait 1; back; wait 1");
    // The prompt outlived the back key and starts at 18. Six taps, at 18 down to 13, lead to 12,
    // where Teen gives way to Kid.
    for (int age = 18; age > 12; --age) {
        EXPECT_TRUE(Sees("Teen")) << age;
        Play("tap Younger");
    }
    Play("until Kid 1; tap AgeOK; wait 1");
    EXPECT_EQ(Player().CurrentPlayerAge(), 12);
    EXPECT_FALSE(prompt.loadSequencePromise.IsPending());
}

TEST_F(Settings, RatingTheGameEndsTheReviewPrompt) {
    OpenMap();
    SceneBehaviour::LoadScenePromise(SceneType::ReviewGameUI);
    Play("wait 0.5");
    // Kept here so that its deferred can be checked once the rating has closed the prompt.
    const ShowReviewGame request;
    Send(request);
    Play("wait 1; tap Like; wait 1; tap Rate; wait 1");
    EXPECT_FALSE(request.deferred.IsPending() || SceneRoot::Of("ReviewGameUI"));
    EXPECT_EQ(Player().GetLastVersionRated(), Application::Version());
}

}  // namespace
}  // namespace Fizzwick2
