#pragma once

#include "framework/QuillManager.h"

namespace Fizzwick2 {

class Prettyloader;

/// The game's root manager. It adds the prettyloader, and shows the loading progress on both loading screens.
class FW2QuillManager : public QuillManager {
public:
    static Ref<FW2QuillManager> Instance() { return QuillManager::Instance().As<FW2QuillManager>(); }

    /// What the main camera saw of the world at start-up: left, bottom, right and top.
    const Rect& Bounds() const { return _bounds; }

    /// In percent.
    void SetPreloaderProgress(int value);
    /// Resolves once the value has been on screen for a frame.
    Promise SetPreloaderProgressPromise(int value);

    void RegisterPrettyloaderRoot(Prettyloader& prettyloader);
    bool PrettyloaderIsActive() const { return static_cast<bool>(_prettyloader); }
    /// Brings the prettyloader to the front, loading and showing it first if it is not there.
    Routine LoadPrettyloader();
    void UnloadPrettyloader();
    Promise ShowPrettyloaderUI();
    Promise HidePrettyloaderUI();
    void SetPrettyloaderCanvasCamera(Ref<Camera> camera);
    /// Whether it is drawn with the loading screens or with the ordinary ones.
    void SetPrettyloaderPriority(bool isPreloader);

protected:
    void Start() override;

private:
    Ref<Prettyloader> _prettyloader;
    Rect _bounds;

    REFLECT(FW2QuillManager, QuillManager);
};

}  // namespace Fizzwick2
