#pragma once

namespace Fizzwick2 {

/// What the rest of the game asks, through TutorialTriggerController, of the loaded scene's player of tutorials.
class ITutorialOverlay {
public:
    virtual ~ITutorialOverlay() = default;

    virtual bool TutorialRunning() const = 0;

    // In a level.
    virtual void TryTriggerPregameActions() {}
    virtual bool TryTriggerIntroTutorial() { return false; }

    // On the map.
    virtual bool TryTriggerMapLoadedTutorial() { return false; }
    virtual bool HasActiveMapTutorial() const { return false; }
    virtual void EnableMapPleaseWait(bool /*enabled*/) {}
};

}  // namespace Fizzwick2
