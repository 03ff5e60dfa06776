#pragma once

#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/SceneBehaviour.h"

namespace Engine {
class Camera;
}

namespace Common {
class AudioManager;
}

namespace Quillbyte {

class DataServicesRoot;
class Preloader;
class ScreenManager;
class SystemModalManager;

/// What showing the loading screen does to the windows that are waiting for the back key.
enum class SequenceWindows { Clear, Keep };

/// The hub of the shared services, kept for the whole run: sound, the cameras, the back key and the loading screen.
/// Each of them is null until it has registered, and a second of its kind is refused with an error.
class QuillManager : public SceneBehaviour {
public:
    static Ref<QuillManager> Instance();
    static Ref<DataServicesRoot> Services();
    static Ref<AudioManager> Audio();
    /// The manager's own ScreenManager, found below it when it starts.
    static Ref<ScreenManager> Screen();
    /// The camera of the world and of every screen.
    static Ref<Camera> MainCamera();
    /// Draws over the main camera.
    static Ref<Camera> PreloaderCamera();

    static void RegisterServiceRoot(DataServicesRoot& servicesRoot);
    static void RegisterAudioManager(Ref<AudioManager> audioManager);
    static void RegisterPreloaderRoot(Preloader& preloader);

    /// A window registers when it opens and removes itself when it closes. A destroyed one is forgotten.
    static void RegisterSequenceWindow(Ref<ISequenceWindow> window);
    static void RemoveSequenceWindow(const Ref<ISequenceWindow>& window);
    static void ClearSequenceWindows();

    /// The loading screen swallows the back key for as long as it is up.
    static Promise ShowPreloader(SequenceWindows others = SequenceWindows::Clear);
    static Promise HidePreloader();

protected:
    void Start() override;

    /// Fills a slot that must be empty.
    template <class T>
    static void Register(Ref<T>& slot, std::type_identity_t<Ref<T>> instance, std::string_view kind,
                         std::string_view duplicateError) {
        if (slot) RefuseDuplicate(kind, duplicateError);
        slot = instance;
    }
    static Ref<Preloader> GetPreloader();

private:
    [[noreturn]] static void RefuseDuplicate(std::string_view kind, std::string_view duplicateError);

    Ref<Camera> _mainCamera;
    Ref<Camera> _preloaderCamera;
    Ref<SystemModalManager> _systemModalManager;

    REFLECT(QuillManager, SceneBehaviour, _mainCamera, _preloaderCamera, _systemModalManager);
};

}  // namespace Quillbyte
