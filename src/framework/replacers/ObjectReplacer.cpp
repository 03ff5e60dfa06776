/*
 * Start asks once for each bundle that a flagged item needs, and OnBundleLoad then goes through
 * the whole list and fills the items of that bundle. How an item is filled is left to its
 * Replacement type, which supplies the assetKey and Replace. The macro at the end turns each
 * pairing into a registered component.
 */
#include <set>

#include "engine/scene/SceneEvent.h"
#include "framework/assets/AssetLoader.h"
#include "framework/replacers/Replacements.h"

// Components that hold a list of placeholders, and fill each when its bundle arrives.

namespace Quillbyte {

template <class Replacement>
struct BaseReplacerItem : Replacement {
    /// Asks for the bundle. An item without this is filled only if another asks for the same one.
    bool replaceOnStart = true;
    SceneEvent<> onReplaceEvent;

    REFLECT(BaseReplacerItem, Replacement, replaceOnStart, onReplaceEvent);
};

template <class Replacement>
class ObjectReplacer : public SignalComponent {
    void Start() override {
        std::set<std::string> asked;
        for (const auto& item : _toReplace) {
            // The flag is tested first, so an unflagged item does not mark its bundle as asked for
            // and block a later flagged one. Two flagged items with the same bundle lead to one
            // request.
            if (!item.replaceOnStart || !asked.insert(item.assetKey.bundleName).second) continue;
            AssetLoader::Instance()->LoadAssetBundle(item.assetKey.bundleName, this, &ObjectReplacer::OnBundleLoad);
        }
    }

    void OnBundleLoad(const std::string& bundleName, bool success) {
        if (!success) return;
        for (const auto& item : _toReplace) {
            // The event is raised only if Replace reports success; a prefab missing from its
            // bundle, for one, raises none.
            if (item.assetKey.bundleName == bundleName && item.Replace()) item.onReplaceEvent();
        }
    }

    std::vector<BaseReplacerItem<Replacement>> _toReplace;

    REFLECT(ObjectReplacer, SignalComponent, _toReplace);
};

#define DEFINE_REPLACER(Name, Replacement)            \
    class Name : public ObjectReplacer<Replacement> { \
        REFLECT(Name, ObjectReplacer<Replacement>);   \
    };                                                \
    REGISTER_COMPONENT(Name)

DEFINE_REPLACER(PrefabReplacer, PrefabReplacement);
DEFINE_REPLACER(SkeletonAnimationReplacer, SkeletonReplacement);
DEFINE_REPLACER(SkeletonGraphicReplacer, SkeletonReplacement);
DEFINE_REPLACER(SpriteReplacer, SpriteReplacement<SpriteRenderer>);
// One item here holds many targets for a single atlas, and raises its event once for them all.
DEFINE_REPLACER(AtlasSpriteReplacer, AtlasReplacement<SpriteRenderer>);
DEFINE_REPLACER(AtlasSpriteUIReplacer, AtlasReplacement<Image>);
DEFINE_REPLACER(SpriteMaskReplacer, AtlasReplacement<SpriteMask>);

}  // namespace Quillbyte
