/*
 * Holds one reference each to the manager, the data services, the sound, the loading screen and
 * the screen manager, which static functions hand out. The manager registers itself in Start and
 * the others come in through the Register functions; the manager and the service root also publish
 * a signal, which SystemRoot turns into the next phase of start-up. Back-key windows are passed on
 * to the modal manager, and the loading screen counts as one of them.
 */
#include "framework/QuillManager.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "framework/SystemSignals.h"
#include "framework/scenes/Preloader.h"
#include "framework/scenes/SystemModalManager.h"
#include "framework/screen/ScreenManager.h"
#include "framework/services/DataServicesRoot.h"

namespace Quillbyte {
namespace {

Ref<QuillManager> instance;
Ref<DataServicesRoot> services;
Ref<AudioManager> audio;
Ref<Preloader> loadingScreen;
Ref<ScreenManager> screen;

}  // namespace

REGISTER_COMPONENT(QuillManager);
REGISTER_COMPONENT(ScreenManager);

Ref<QuillManager> QuillManager::Instance() {
    return instance;
}

Ref<DataServicesRoot> QuillManager::Services() {
    return services;
}

Ref<AudioManager> QuillManager::Audio() {
    return audio;
}

Ref<ScreenManager> QuillManager::Screen() {
    return screen;
}

// The cameras are fields of the manager, so there is none to return before `instance` is set.
Ref<Camera> QuillManager::MainCamera() {
    return instance ? instance->_mainCamera : nullptr;
}

Ref<Camera> QuillManager::PreloaderCamera() {
    return instance ? instance->_preloaderCamera : nullptr;
}

Ref<Preloader> QuillManager::GetPreloader() {
    return loadingScreen;
}

// Registering comes first, so a duplicate throws before it can publish or replace `screen`.
// Screen() is filled only after Publish returns.
void QuillManager::Start() {
    Register(instance, this, "QuillManager", "QuillManager instance already exists.");
    Publish(SystemManagerLoaded{});
    screen = GetComponentInChildren<ScreenManager>(true);
}

// The slot is filled before the signal goes out, so a receiver can already call Services().
void QuillManager::RegisterServiceRoot(DataServicesRoot& servicesRoot) {
    Register(services, &servicesRoot, "Services", "Services instance already exists");
    Publish(SystemServicesLoaded{});
}

void QuillManager::RegisterAudioManager(Ref<AudioManager> audioManager) {
    Register(audio, audioManager, "Audio Manager", "Audio Manager instance already exists");
}

void QuillManager::RegisterPreloaderRoot(Preloader& preloader) {
    Register(loadingScreen, &preloader, "Preloader", "Preloder instance already exists");
}

void QuillManager::RefuseDuplicate(std::string_view kind, std::string_view duplicateError) {
    Log::Error("{}", duplicateError);
    throw std::logic_error(fmt::format("Only one instance of {} is allowed", kind));
}

// Windows are still being destroyed after the manager when the game shuts down.

void QuillManager::RegisterSequenceWindow(Ref<ISequenceWindow> window) {
    if (instance) instance->_systemModalManager->RegisterSequenceWindow(std::move(window));
}

void QuillManager::RemoveSequenceWindow(const Ref<ISequenceWindow>& window) {
    if (instance && instance->_systemModalManager) instance->_systemModalManager->RemoveSequenceWindow(window);
}

void QuillManager::ClearSequenceWindows() {
    if (instance) instance->_systemModalManager->ClearSequenceWindows();
}

Promise QuillManager::ShowPreloader(SequenceWindows others) {
    // Clearing must come before registering, or the loading screen would be cleared with the rest.
    // A preloader must have registered by now, since `loadingScreen` is dereferenced below.
    if (others == SequenceWindows::Clear) ClearSequenceWindows();
    RegisterSequenceWindow(loadingScreen);
    return loadingScreen->ShowPreloaderPromise();
}

Promise QuillManager::HidePreloader() {
    // The loading screen gives up the back key as hiding begins, not when the promise ends.
    RemoveSequenceWindow(loadingScreen);
    return loadingScreen->HidePreloaderPromise();
}

}  // namespace Quillbyte
