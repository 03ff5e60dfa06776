/*
 * Gives game code free functions over the one World that Runtime holds, and keeps no state of its
 * own. Load and Unload only queue a request, so the lookups still show the old scenes right after
 * either returns.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

namespace Engine::Scenes {

Promise Load(std::string name, LoadSceneMode mode) {
    return Runtime::Get<World>().Request(std::move(name), mode);
}
Promise Unload(std::string name) {
    return Runtime::Get<World>().Request(std::move(name), std::nullopt);
}

bool IsLoaded(std::string_view name) {
    return Runtime::Get<World>().FindScene(name) != nullptr;
}

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const auto& scene : Runtime::Get<World>().LoadedScenes()) names.push_back(scene->Name());
    return names;
}

std::vector<Ref<GameObject>> Roots(std::string_view name) {
    const GameObject* scene = Runtime::Get<World>().FindScene(name);
    return scene ? scene->Children() : std::vector<Ref<GameObject>>{};
}

std::vector<Ref<GameObject>> AllRoots() {
    const World& world = Runtime::Get<World>();
    std::vector<Ref<GameObject>> roots = world.KeptObjects().Children();
    // An object asked to be kept comes from its scene until that goes, and from KeptObjects
    // afterwards, so it is not listed twice.
    for (const auto& scene : world.LoadedScenes()) std::ranges::copy(scene->Children(), std::back_inserter(roots));
    return roots;
}

std::string NameOf(const GameObject& object) {
    for (const auto& scene : Runtime::Get<World>().LoadedScenes()) {
        if (object.IsWithin(*scene)) return scene->Name();
    }
    // Kept objects sit under a holder that is not among the loaded scenes.
    return {};
}

int Replacements() {
    return Runtime::Get<World>().Replacements();
}

int Departures() {
    return Runtime::Get<World>().Departures();
}

void KeepAcrossLoads(Ref<GameObject> object) {
    Runtime::Get<World>().Keep(*object);
}

}  // namespace Engine::Scenes
