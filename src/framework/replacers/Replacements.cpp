/*
 * Fills placeholders with a prefab copy or a skeleton rig fetched by key.
 */
#include "framework/replacers/Replacements.h"

#include "engine/scene/Prefab.h"
#include "framework/assets/AssetLoader.h"

namespace Quillbyte {

bool PrefabReplacement::Replace() const {
    const auto prefab = AssetLoader::Instance()->GetObjectForKey<Prefab>(assetKey);
    if (!prefab) return false;
    const Ref<GameObject> copy = Instantiate(prefab, component);
    // The copy drops the prefab's own root placement and sits exactly on its parent.
    copy->SetLocalScale(1);
    copy->SetLocalRotation(0);
    copy->SetLocalPosition({0, 0});
    // The placeholder's layer goes to the copy, and to its children only for CopyLayerRecursive.
    if (copyMode != LayerCopyMode::None)
        copy->SetLayer(component->GetLayer(), copyMode == LayerCopyMode::CopyLayerRecursive);
    return true;
}

bool SkeletonReplacement::Replace() const {
    component->SetRig(AssetLoader::Instance()->GetObjectForKey<Rig>(assetKey));
    if (!initialSkin.empty()) component->SetSkin(initialSkin);
    if (!initialAnimation.empty()) component->SetStartingAnimation(initialAnimation, loop);
    // Comes last, once rig, skin and animation are set.
    component->Initialize();
    return true;
}

}  // namespace Quillbyte
