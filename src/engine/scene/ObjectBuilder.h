#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Makes trees of objects from content or from other objects. A mistake in the content is logged with its file and
/// line, and the rest is still built.
class ObjectBuilder final : private ReferenceResolver {
public:
    /// Neither of these two runs a hook.
    static std::unique_ptr<GameObject> Build(const Node& object);
    static void BuildUnder(GameObject& holder, const Node& objects);

    static Ref<GameObject> CopyUnder(GameObject& holder, const GameObject& original);

private:
    struct Unfilled {
        Component* component;
        const Node* fields;
    };
    using Copies = std::unordered_map<const Object*, Object*>;

    std::unique_ptr<GameObject> MakeTree(const Node& node, Layer inherited);
    void AddComponent(GameObject& object, const Node& fields);
    /// Fields are filled once all objects exist, so that references can point forwards.
    void FillComponents();
    std::vector<Object*> Candidates(std::string_view path) const override;
    static GameObject* FindNearest(GameObject& from, std::string_view path);

    static std::unique_ptr<GameObject> CopyTree(const GameObject& original, Copies& copies);
    static void CopyFields(AnyValue to, void* from);
    static void Remap(AnyValue value, const Copies& copies);

    std::vector<Unfilled> _unfilled;
    GameObject* _filling = nullptr;
};

}  // namespace Engine
