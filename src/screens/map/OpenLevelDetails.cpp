/*
 * Loads the details scene and publishes the level only once that is done, so that the new screen
 * can receive it.
 */
#include "screens/map/OpenLevelDetails.h"

#include "framework/scenes/SceneBehaviour.h"

namespace Fizzwick2 {

Routine OpenLevelDetails(LoadLevelDetails level) {
    co_await SceneBehaviour::FrameBeforeAScreen();
    const Promise loaded = SceneBehaviour::LoadScenePromise(SceneType::LevelDetailsUI);
    if (!loaded) co_return;
    co_await loaded;
    MessageBroker::Publish(level);
}

}  // namespace Fizzwick2
