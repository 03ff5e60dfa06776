/*
 * Swaps pages by hiding the current one, moving the index and showing the new one, and only then
 * tells the delegate and plays the sound.
 */
#include "framework/widgets/TabController.h"

#include "ui/audio/AudioManager.h"

namespace Quillbyte {

REGISTER_COMPONENT(TabController);

void TabController::Start() {
    if (!ownedByRootScene) Show();
}

void TabController::SwitchTab(int tabIndex, bool forceSwitch) {
    if (!IsTab(tabIndex)) return Log::Error("{} has no tab {}", Owner()->Path(), tabIndex);
    if (tabIndex == _currentTab && !forceSwitch) return;
    // Has to run before the index moves, because it acts on _currentTab; on the first switch that
    // is -1 and nothing is hidden.
    SetPageActive(false);
    _currentTab = tabIndex;
    SetPageActive(true);
    if (controllerDelegate) {
        controllerDelegate->WillShowTab(*this, tabIndex);
        controllerDelegate->ShowTab(*this, tabIndex);
        controllerDelegate->WillHideTab(*this, tabIndex);
    }
    if (!forceSwitch) AudioManager::Get().PlaySFX(AudioId::TransitionTab);
}

void TabController::SetPageActive(bool active) {
    if (IsTab(_currentTab) && tabRoots[_currentTab]) tabRoots[_currentTab]->SetActive(active);
}

}  // namespace Quillbyte
