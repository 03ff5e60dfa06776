#include "framework/scenes/SceneRoot.h"
#include "level/LevelSignals.h"

namespace Fizzwick2 {

/// Opens the shop at once: there is no goals panel yet.
class GameUIRoot : public SceneRoot {
    void Initialize() override {
        Receive<PreGameStartSignal>([] { Publish<PreGameDoneSignal>(); });
    }

    REFLECT(GameUIRoot, SceneRoot);
};

REGISTER_COMPONENT(GameUIRoot);

}  // namespace Fizzwick2
