/*
 * Shows one settings panel at a time and saves in the callback of Close. ChangeTab serves both the
 * first page, chosen before the window opens, and later taps, which add a sound.
 */
#include "screens/player/settings/SettingsUIRoot.h"

#include "persistence/PlayerDataController.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(SettingsUIRoot);

Routine SettingsUIRoot::InitializeRoutine() {
    ChangeTab(0);
    co_await NextFrame();
    Open();
}

void SettingsUIRoot::DidPressChangeTab(int tabIndex) {
    AudioManager::Get().PlaySFX(AudioId::TransitionTab);
    ChangeTab(tabIndex);
}

void SettingsUIRoot::ChangeTab(int tabIndex) {
    // An index outside _pages throws here, before any tab or panel has changed.
    const Page& shown = _pages.at(tabIndex);
    for (const Page& page : _pages) {
        page.tab->SetActive(&page == &shown);
        &page == &shown ? page.panel->Show() : page.panel->Hide();
    }
    _scrollView->SetContent(shown.panel->Owner());
    _scrollView->SetVertical(shown.scrolls);
    // 1 is the top, so a new page does not start at the previous one's scroll position.
    _scrollView->SetVerticalNormalizedPosition(1);
}

void SettingsUIRoot::DidPressBack() {
    Close([] { PlayerDataController::Get().Save(SaveDataType::AlwaysLocal); });
}

}  // namespace Fizzwick2
