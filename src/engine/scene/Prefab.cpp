/*
 * Keeps a prefab as one built tree that stays inactive and is copied by Instantiate, and a scene
 * file as its content nodes, from which BuildUnder makes new objects on each call.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace Engine {

Asset<Prefab> Prefab::FromContent(const Node& object) {
    auto prefab = std::make_shared<Prefab>();
    prefab->_root = ObjectBuilder::Build(object);
    return prefab;
}

Asset<SceneFile> SceneFile::Load(const AssetEntry& entry) {
    auto file = std::make_shared<SceneFile>();
    file->_objects = entry.ReadNode();
    return file;
}

void SceneFile::BuildUnder(GameObject& holder) const {
    ObjectBuilder::BuildUnder(holder, _objects);
}

Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<GameObject> parent) {
    // The original must not be null; without a parent the copy goes to the active scene.
    return ObjectBuilder::CopyUnder(parent ? *parent : Runtime::Get<World>().ActiveScene(), *original);
}

Ref<GameObject> Instantiate(const Asset<Prefab>& prefab, Ref<GameObject> parent) {
    if (!prefab) throw std::logic_error("Cannot make a copy of a template that is missing");
    return Instantiate(prefab->Root(), parent);
}

}  // namespace Engine
