// Components for a developer's own scene, to try out templates, bundles, rigs and texts. Bind their methods to buttons.

#include <deque>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "framework/assets/AssetLoader.h"

namespace Fizzwick2 {

/// Makes copies of a template.
class GameObjectTester : public Component {
    void InstantiateGameObject() { Instantiate(_template, Owner()); }

    Asset<Prefab> _template;

    REFLECT(GameObjectTester, Component, _template, InstantiateGameObject);
};

/// Loads templates in turn through the asset loader and destroys their copies again, to watch memory come and go.
class UnloadTester : public Component {
    void Enqueue() {
        if (_keys.empty()) return;
        std::ranges::rotate(_keys, _keys.begin() + 1);
        const AssetKey key = _keys.back();
        AssetLoader::Instance()->LoadAssetBundle(key.bundleName, this, [this, key] {
            const auto prefab = AssetLoader::Instance()->GetObjectForKey<Prefab>(key);
            if (!prefab) return Log::Warning("The bundle {} has no template {}", key.bundleName, key.assetName);
            Log::Info("LOADED {}", key.bundleName);
            _copies.push_back(Instantiate(prefab, Owner()));
        });
    }

    void Dequeue() {
        if (_copies.empty()) return;
        Destroy(_copies.front());
        _copies.pop_front();
    }

    std::vector<AssetKey> _keys;
    std::deque<Ref<GameObject>> _copies;

    REFLECT(UnloadTester, Component, _keys, Enqueue, Dequeue);
};

/// Plays one animation of the figure on its object, once.
class SpineAnimationTester : public Component {
    void Start() override {
        const auto figure = GetComponent<SkeletonGraphic>();
        figure->Initialize();
        if (!_animation.empty()) figure->Play(_animation);
    }

    std::string _animation;

    REFLECT(SpineAnimationTester, Component, _animation);
};

/// Shows a term in a label.
class TestLoc : public Component {
    void SetText() { _label->SetTerm(_term); }

    Ref<Label> _label;
    std::string _term;

    REFLECT(TestLoc, Component, _label, _term, SetText);
};

REGISTER_COMPONENT(GameObjectTester);
REGISTER_COMPONENT(UnloadTester);
REGISTER_COMPONENT(SpineAnimationTester);
REGISTER_COMPONENT(TestLoc);

}  // namespace Fizzwick2
