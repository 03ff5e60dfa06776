/*
 * Splits the work between a group, which requests bundles, and placeholders, which know their
 * bundle and how to fill themselves. The group sees them only as BaseComponent, so one group can
 * serve prefabs, skeletons and sprites together. When a bundle arrives, the callback fills the one
 * placeholder that it was made for.
 */
#include "engine/scene/SceneEvent.h"
#include "framework/assets/AssetLoader.h"
#include "framework/replacers/Replacements.h"

// Placeholders that each carry their own component, and the group above them that asks for their bundles.

namespace Quillbyte {

class BaseComponent : public Component {
public:
    virtual const std::string& BundleName() const = 0;
    virtual void ReplaceLoadedAssets() = 0;

    REFLECT(BaseComponent, Component, ReplaceLoadedAssets);
};

// A Replacement needs an assetKey with a bundleName, and a Replace that returns whether it worked.
template <class Replacement>
class ReplaceComponent : public BaseComponent {
    const std::string& BundleName() const override { return _replace.assetKey.bundleName; }

    void ReplaceLoadedAssets() override {
        if (_replace.Replace()) _onReplaceEvent();
    }

    Replacement _replace;
    SceneEvent<> _onReplaceEvent;

    REFLECT(ReplaceComponent, BaseComponent, _replace, _onReplaceEvent);
};

/// Fills every placeholder at or below its object, active or not.
class ReplaceComponentGroup : public Component {
    void Start() override {
        // With the flag off, nothing is requested until something else calls LoadOnStart.
        if (_replaceOnStart) LoadOnStart();
    }

    void LoadOnStart() {
        for (const auto& item : GetComponentsInChildren<BaseComponent>(true)) {
            // Placeholders that share a bundle each make their own request, because each callback
            // fills a single item.
            AssetLoader::Instance()->LoadAssetBundle(
                item->BundleName(), this, [this, item](const std::string&, bool success) {
                    if (!success) return;
                    // The placeholder may be gone by the time its bundle arrives, so it is tested
                    // here and not when the request is made.
                    item ? item->ReplaceLoadedAssets() : Log::Warning("Found Empty Item in {}", Name());
                });
        }
    }

    bool _replaceOnStart = true;

    REFLECT(ReplaceComponentGroup, Component, _replaceOnStart, LoadOnStart);
};

REGISTER_COMPONENT(ReplaceComponentGroup);

#define DEFINE_REPLACE_COMPONENT(Name, Replacement)     \
    class Name : public ReplaceComponent<Replacement> { \
        REFLECT(Name, ReplaceComponent<Replacement>);   \
    };                                                  \
    REGISTER_COMPONENT(Name)

DEFINE_REPLACE_COMPONENT(PrefabComponent, PrefabReplacement);
DEFINE_REPLACE_COMPONENT(SkeletonDataUIComponent, SkeletonReplacement);
// Each of these holds one sprite, unlike the atlas replacers that take a list.
DEFINE_REPLACE_COMPONENT(AtlasSpriteComponent, SpriteReplacement<SpriteRenderer>);
DEFINE_REPLACE_COMPONENT(AtlasSpriteUIComponent, SpriteReplacement<Image>);

}  // namespace Quillbyte
