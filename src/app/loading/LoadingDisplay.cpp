/*
 * Keeps the loading screens' texts and logo up to date. The id and version are written at start
 * and again when the id or the language changes; progress comes from the screen that owns the
 * display.
 */
#include "app/loading/LoadingDisplay.h"

#include "commerce/AppConstants.h"
#include "engine/text/Localization.h"
#include "framework/NavigationSignals.h"
#include "online/PlayerIdText.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(LoadingDisplay);

void LoadingDisplay::Start() {
    Receive<LocalPlayFabIDUpdated>(&LoadingDisplay::UpdatePlayerInfo);
    Localization::LanguageChanged().Add(this, &LoadingDisplay::UpdatePlayerInfo);
    UpdatePlayerInfo();
}

void LoadingDisplay::SetProgressCount(int value) {
    _progressCount = value;
    // The bar takes a fraction: 45 becomes 0.45. Without the cast, integer division would give 0
    // for 45.
    _loadingProgress->SetProgress(static_cast<float>(value) / 100);
    _loadingText->SetText(fmt::format("{}%", value));
}

void LoadingDisplay::UpdatePlayerInfo() {
    using Localization::Translate;
    _playerIDText->SetText(fmt::format("{}: {}", Translate("label.playerid"), PlayerIdText()));
    _gameVersionText->SetText(
        fmt::format("{}: {}{}", Translate("label.gameversion"), Application::Version(), AppConstants::PlatformKey()));
}

void LoadingDisplay::LogoEntrance() {
    if (!_logoGraphic) return;
    _logoGraphic->SetAnimation("logo_intro");
    // Queued behind the intro, so it starts when that ends.
    _logoGraphic->AddAnimation("logo_loop", true);
}

void LoadingDisplay::LogoExit() {
    if (_logoGraphic) _logoGraphic->SetAnimation("logo_exit");
}

}  // namespace Fizzwick2
