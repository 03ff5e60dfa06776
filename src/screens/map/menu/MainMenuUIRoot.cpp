/*
 * Wires the main menu's buttons and signals, and runs the frame that offers the Facebook login.
 * The menu is shown when MainMenuLoaded arrives, not at the end of InitializeRoutine. A login
 * started from the frame comes back as DidLogInFacebook, which closes the frame and takes the
 * connect button away.
 */
#include "screens/map/menu/MainMenuUIRoot.h"

#include "framework/NavigationSignals.h"
#include "online/OnlineSignals.h"
#include "online/social/FacebookManager.h"
#include "persistence/PlayerDataController.h"
#include "screens/player/settings/SettingsUISceneData.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(MainMenuUIRoot);
REGISTER_COMPONENT(FBConnectFrame);

Routine MainMenuUIRoot::InitializeRoutine() {
    AddButtonHandler(ButtonType::Play, &MainMenuUIRoot::DidPressPlay);
    AddButtonHandler(ButtonType::Options, &MainMenuUIRoot::DidPressOptions);
    Receive<DidLogInFacebook>([this] {
        _fbFrame->Hide();
        HideFacebook();
    });
    Receive<MainMenuLoaded>([this] { ShowUI(); });

    _fbFrame->Hide();
    // The signal above tells of logins from now on, so one made earlier has to be looked up here.
    if (FacebookManager::Instance()->IsLoggedIn()) HideFacebook();
    co_await NextFrame();
}

void MainMenuUIRoot::DidPressPlay() {
    // Until the terms are accepted, Play leads to the notice instead of the map.
    if (PlayerDataController::Get().HasAcceptedTerms()) return Publish<EnterMapSignal>();
    LoadSceneNextFrame(SceneType::ImportantNoticeUI);
}

void MainMenuUIRoot::DidPressOptions() {
    LoadSceneNextFrame(SceneType::SettingsUI, SettingsUISceneData(SettingsLoadSource::MainMenu));
}

void FBConnectFrame::Show(Callback onShown) {
    BaseFrame::Show(std::move(onShown));
    // Given back by DidPressBack and by DidPressFBConnect.
    TakeBackKey();
}

void FBConnectFrame::DidPressBack() {
    AnimatedHide();
    ReleaseBackKey();
}

void FBConnectFrame::DidPressFBConnect() {
    FacebookManager::Instance()->LogInWithReadPermissions();
    ReleaseBackKey();
}

}  // namespace Fizzwick2
