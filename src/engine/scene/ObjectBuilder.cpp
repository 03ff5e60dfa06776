/*
 * Builds object trees from content in two passes: MakeTree creates objects and components and
 * notes each component with its node, then FillComponents sets the fields. During that second
 * pass, _filling is the object from which Candidates looks up a path. Copying works from reflected
 * fields instead: CopyTree duplicates the tree and records each original with its copy, and Remap
 * then redirects references that still lead into the original.
 */
#include "engine/scene/ObjectBuilder.h"

#include <cctype>
#include <deque>

namespace Engine {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};

const AnchorPreset AnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

AnchorPreset ReadAnchors(const Node& node) {
    if (node.Size() == 4) return {{}, {node[0].AsFloat(), node[1].AsFloat()}, {node[2].AsFloat(), node[3].AsFloat()}};
    if (node.IsList()) return {{}, ReadVec2(node), ReadVec2(node)};
    const auto preset = std::ranges::find(AnchorPresets, node.AsText(), &AnchorPreset::name);
    if (preset == std::end(AnchorPresets)) node.Fail(fmt::format("'{}' is no anchor", node.AsText()));
    return *preset;
}

/// False when `property` is not about placement.
bool ReadPlacement(const Node& property, Placement& placement) {
    const std::string& key = property.Key();
    if (key == "at") {
        placement.position = ReadVec2(property);
    } else if (key == "px") {
        placement.position = ReadVec2(property) / PixelsPerUnit;
    } else if (key == "size") {
        placement.sizeDelta = ReadVec2(property);
    } else if (key == "scale") {
        placement.scale = ReadVec2(property);
    } else if (key == "rotation") {
        placement.rotation = property.AsFloat();
    } else if (key == "depth") {
        placement.depth = property.AsFloat();
    } else if (key == "pivot") {
        // A pivot is one point, so just the min corner of a preset counts: "top-left" gives (0,
        // 1).
        placement.pivot = ReadAnchors(property).min;
    } else if (key == "anchor") {
        const AnchorPreset anchors = ReadAnchors(property);
        placement.anchorMin = anchors.min;
        placement.anchorMax = anchors.max;
    } else {
        return false;
    }
    return true;
}

// Catches the error of one action at a time, so a bad property or field is logged and its
// neighbours are still read.
template <class Action>
void Reporting(const Node& place, Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error(ContentError::Describe(error, place.Where()));
    }
}

/// A path may skip levels, so that it need not know how a template is put together.
GameObject* FindBelow(const GameObject& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<Ref<GameObject>> queue = top.Children();
    // The list grows while it is walked, hence the index instead of an iterator. Children join at
    // the end, so shallower objects are tried first.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        GameObject& object = *queue[i];
        if (object.Name() == path.substr(0, slash)) {
            if (GameObject* found =
                    slash == std::string_view::npos ? &object : FindBelow(object, path.substr(slash + 1)))
                return found;
        }
        std::ranges::copy(object.Children(), std::back_inserter(queue));
    }
    return nullptr;
}

// Records count as holding references without a look at their fields. Containers are judged by
// their element, so a list of numbers is skipped whole.
bool MayHoldReferences(const TypeInfo& type) {
    return type.kind == TypeKind::Reference || type.kind == TypeKind::Record ||
           (type.element && MayHoldReferences(type.element()));
}

}  // namespace

std::unique_ptr<GameObject> ObjectBuilder::Build(const Node& object) {
    ObjectBuilder builder;
    std::unique_ptr<GameObject> root = builder.MakeTree(object, Layer::Default);
    builder.FillComponents();
    return root;
}

void ObjectBuilder::BuildUnder(GameObject& holder, const Node& objects) {
    holder._isScene = true;
    ObjectBuilder builder;
    // One builder serves all the top objects, so that a reference in one can lead to another.
    // Nothing is activated here; that takes RefreshActivity.
    for (const Node& object : objects.Items()) holder.Adopt(builder.MakeTree(object, holder._layer));
    builder.FillComponents();
}

std::unique_ptr<GameObject> ObjectBuilder::MakeTree(const Node& node, Layer inherited) {
    auto object = std::make_unique<GameObject>("Object");
    object->_layer = inherited;
    for (const Node& property : node.Items()) {
        Reporting(property, [&] {
            const std::string& key = property.Key();
            // A component is recognised by its capital letter, before the null test below, so a
            // class name without fields still adds one with its defaults. The cast is needed
            // because isupper does not accept negative character values.
            if (std::isupper(static_cast<unsigned char>(key[0]))) return AddComponent(*object, property);
            if (property.IsNull() || key == "children" || ReadPlacement(property, object->_placement)) return;
            if (key == "name") return ReadInto(property, object->_name);
            if (key == "active") return ReadInto(property, object->_activeSelf);
            if (key == "layer") return ReadInto(property, object->_layer);
            property.Fail(fmt::format("an object has no property '{}'", key));
        });
    }
    // Children come after all properties, so they inherit the layer wherever in the node it was
    // written.
    for (const Node& child : node["children"].Items()) object->Adopt(MakeTree(child, object->_layer));
    return object;
}

void ObjectBuilder::AddComponent(GameObject& object, const Node& fields) {
    // "AudioSource 2" is a second component of that class.
    const std::string name = fields.Key().substr(0, fields.Key().find(' '));
    const auto* entry = ClassRegistry<Component>::Find(name);
    if (!entry) fields.Fail(fmt::format("there is no component '{}'", name));
    if (!fields.IsMap() && !fields.IsNull()) fields.Fail(fmt::format("expected the fields of {}", name));
    object.Attach(entry->make());
    // Attach has just put the component last. Both pointers are used again in FillComponents, so
    // the content nodes have to live until then.
    _unfilled.push_back({object._components.back().get(), &fields});
}

void ObjectBuilder::FillComponents() {
    for (const auto& [component, fields] : _unfilled) {
        _filling = component->Owner().Get();
        const AnyValue self = component->Reflect();
        for (const Node& item : fields->Items()) {
            Reporting(item, [&] {
                const AnyValue field = self.type->FindField(self.address, item.Key());
                if (!field) item.Fail(fmt::format("{} has no field '{}'", self.type->name, item.Key()));
                ReadValue(item, field);
            });
        }
    }
    if (!Assets::IsVerifying()) return;
    for (const Unfilled& filled : _unfilled) Reporting(*filled.fields, [&] { filled.component->Check(); });
}

std::vector<Object*> ObjectBuilder::Candidates(std::string_view path) const {
    // "self" and "parent" are special only when they are the whole path. An object at the top of a
    // scene has no visible parent, so "parent" gives an empty list there.
    GameObject* found = path == "self"     ? _filling
                        : path == "parent" ? _filling->Parent().Get()
                                           : FindNearest(*_filling, path);
    if (!found) return {};
    std::vector<Object*> candidates{found};
    for (const auto& component : found->_components) candidates.push_back(component.get());
    return candidates;
}

/// Looks at the object and what is below it, shallowest first, then does the same from each of its ancestors.
GameObject* ObjectBuilder::FindNearest(GameObject& from, std::string_view path) {
    const std::size_t slash = path.find('/');
    const GameObject* searched = nullptr;
    // Each round climbs one level and leaves out the branch already searched. From a Button in a
    // Panel, "Title" is looked for in Button and below it, then at Panel and in its other
    // children, and so on up to the scene's other top objects.
    for (GameObject* top = &from; top; searched = top, top = top->_parent) {
        for (std::deque<GameObject*> queue{top}; !queue.empty(); queue.pop_front()) {
            GameObject& object = *queue.front();
            if (!object._isScene && object._name == path.substr(0, slash)) {
                if (slash == std::string_view::npos) return &object;
                if (GameObject* below = FindBelow(object, path.substr(slash + 1))) return below;
            }
            for (const auto& child : object._children) {
                if (child.get() != searched) queue.push_back(child.get());
            }
        }
    }
    return nullptr;
}

Ref<GameObject> ObjectBuilder::CopyUnder(GameObject& holder, const GameObject& original) {
    Copies copies;
    std::unique_ptr<GameObject> tree = CopyTree(original, copies);
    // Remapping waits for the whole tree, as a field may refer to an object that is copied later.
    // Inactive objects are included.
    for (const Ref<Component>& component : tree->GetComponentsInChildren<Component>(true)) {
        Remap(component->Reflect(), copies);
    }
    // The copy is finished before it is adopted, so copying an object into its own subtree ends.
    // RefreshActivity comes last, when references are already redirected.
    const Ref<GameObject> copy = &holder.Adopt(std::move(tree));
    copy->RefreshActivity();
    return copy;
}

std::unique_ptr<GameObject> ObjectBuilder::CopyTree(const GameObject& original, Copies& copies) {
    auto copy = std::make_unique<GameObject>(original._name);
    copies[&original] = copy.get();
    copy->_placement = original._placement;
    copy->_activeSelf = original._activeSelf;
    copy->_layer = original._layer;
    for (const auto& owned : original._components) {
        Component& component = *owned;
        // typeid of the reference gives the component's actual class, so the twin is of that class
        // too and both share one list of fields.
        const auto* entry = ClassRegistry<Component>::Find(typeid(component));
        if (!entry) throw std::logic_error(original.Path() + " has a component that is not registered");
        std::unique_ptr<Component> twin = entry->make();
        copies[&component] = twin.get();
        CopyFields(twin->Reflect(), component.Reflect().address);
        copy->Attach(std::move(twin));
    }
    for (const auto& child : original._children) copy->Adopt(CopyTree(*child, copies));
    return copy;
}

void ObjectBuilder::CopyFields(AnyValue to, void* from) {
    const TypeInfo& type = *to.type;
    // References are copied as they are and still lead into the original until Remap.
    for (const FieldInfo& field : type.fields) field.type().assign(field.address(to.address), field.address(from));
    // The base part may start at another address, so both sides are converted before its fields
    // are copied.
    if (type.base) CopyFields({type.toBase(to.address), &type.base()}, type.toBase(from));
}

void ObjectBuilder::Remap(AnyValue value, const Copies& copies) {
    const TypeInfo& type = *value.type;
    if (!MayHoldReferences(type)) return;
    if (type.kind == TypeKind::Reference) {
        // Null and targets outside the original are not in the map and stay as they are: a
        // reference to a button's own label moves to the copy's label, while one to an object
        // elsewhere in the scene stays shared.
        const auto copy = copies.find(type.getTarget(value.address));
        if (copy != copies.end()) type.setTarget(value.address, copy->second);
    } else if (type.kind == TypeKind::Record) {
        for (const FieldInfo& field : type.fields) Remap({field.address(value.address), &field.type()}, copies);
        if (type.base) Remap({type.toBase(value.address), &type.base()}, copies);
    } else {
        // This type passed MayHoldReferences because of its element type, so element() is there to
        // call.
        type.each(value.address, [&](const void*, void* element) { Remap({element, &type.element()}, copies); });
    }
}

}  // namespace Engine
