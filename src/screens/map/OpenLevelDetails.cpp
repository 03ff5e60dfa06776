#include "screens/map/OpenLevelDetails.h"

#include "framework/scenes/SceneBehaviour.h"
#include "framework/scenes/SceneStack.h"

namespace Fizzwick2 {

Routine OpenLevelDetails(LoadLevelDetails level) {
    auto coming = SceneStack::Get().Announce();  // So that a back key meanwhile is not taken as meant for the map.
    co_await NextFrame();
    coming.reset();
    const Promise loaded = SceneBehaviour::LoadScenePromise(SceneType::LevelDetailsUI);
    if (!loaded) co_return;
    co_await loaded;
    MessageBroker::Publish(level);
}

}  // namespace Fizzwick2
