/*
 * Decides what a back key does, in a fixed order: an open quit dialog closes, a scene on its way
 * in swallows the key, and only then are the registered windows asked. The dialog's answers either
 * publish the confirmation or switch it off.
 */
#include "framework/scenes/SystemModalManager.h"

#include <algorithm>

#include "framework/SystemSignals.h"
#include "framework/scenes/SceneStack.h"

namespace Quillbyte {

REGISTER_COMPONENT(SystemModalManager);

void SystemModalManager::Start() {
    _quitGameModal->SetActive(false);
    Receive<SystemBackButtonPressed>([this] { HandleBackButton(); });
    Receive<ExitGamePrompted>([this] { ToggleQuitModal(); });
}

void SystemModalManager::RegisterSequenceWindow(Ref<ISequenceWindow> window) {
    // Windows that were destroyed without being removed leave null entries behind.
    std::erase_if(_sequenceStack, [](const auto& each) { return !each; });
    _sequenceStack.push_back(std::move(window));
}

void SystemModalManager::RemoveSequenceWindow(const Ref<ISequenceWindow>& window) {
    // Only the first match from the bottom goes, so a second registration stays.
    if (const auto found = std::ranges::find(_sequenceStack, window); found != _sequenceStack.end()) {
        _sequenceStack.erase(found);
    }
}

void SystemModalManager::HandleBackButton() {
    if (_quitGameModal->IsActiveSelf()) return ToggleQuitModal();
    // A screen on its way in has no window yet to take the key, and it is no wish to quit either.
    if (SceneStack::Get().IsLoading()) return;
    if (!OfferBackKey()) ToggleQuitModal();
}

bool SystemModalManager::OfferBackKey() {
    const auto windows = _sequenceStack;  // A window that closes removes itself.
    // Stops at the first window that takes the key. With Shop registered before Tip, Tip is asked
    // first, and Shop only if Tip returns false.
    return std::any_of(windows.rbegin(), windows.rend(),
                       [](const auto& each) { return each && each->TryCloseWindow(); });
}

void SystemModalManager::ToggleQuitModal() {
    _quitGameModal->SetActive(!_quitGameModal->IsActiveSelf());
}

void SystemModalManager::QuitGameConfirmed() {
    Publish(SystemQuitGameConfirmed{});
}

void SystemModalManager::QuitGameCancelled() {
    _quitGameModal->SetActive(false);
}

}  // namespace Quillbyte
