/*
 * Turns a content node into a finished Rig and answers lookups by name. FromContent lays the node
 * over its base's kept source with Merge, which also writes out starred names, so RigReader meets
 * only plain ones. An abstract rig stops there and keeps the merged node for the rigs built on it.
 * Any other rig goes through RigReader and keeps no source.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Overlay.h"
#include "engine/animation/RigReader.h"

namespace Engine {
namespace {

constexpr std::string_view Sides[] = {"left", "right"};

bool IsPair(std::string_view name) {
    return name.find('*') != std::string_view::npos;
}

std::string OnSide(std::string name, std::string_view side) {
    // Replaces the first star only: "arm_*" on side "left" becomes "arm_left".
    return IsPair(name) ? name.replace(name.find('*'), 1, side) : name;
}

/// The left or right one of a bone or slot that was written once for both.
Node PartOnSide(Node part, std::string_view side) {
    const Node* parent = part.Find("parent");
    // Only a left part whose parent is single gets the reflection. Under a paired parent, the left
    // parent brings it already, and a second one would undo it. This must run before the loop
    // below, which replaces the star that IsPair looks for.
    if (side == "left" && parent && !IsPair(parent->AsText())) part.Set("mirrored", Node("true"));
    for (const char* link : {"parent", "bone"}) {
        if (const Node* name = part.Find(link)) part.Set(link, Node(OnSide(name->AsText(), side), name->Where()));
    }
    return part;
}

void MergeParts(Node& parts, const Node& changes) {
    for (const Node& part : changes.Items()) {
        if (!IsPair(part.Key())) {
            Overlay(parts, part.Key(), part);
            continue;
        }
        for (const std::string_view side : Sides) Overlay(parts, OnSide(part.Key(), side), PartOnSide(part, side));
    }
}

void MergeAnimations(Node& animations, const Node& changes) {
    for (const Node& animation : changes.Items()) {
        Node tracks(Node::Kind::Map, animation.Where());
        for (const Node& track : animation.Items()) {
            // A change that gives neither link adds none, so Overlay leaves the base's link in
            // place.
            for (const std::string_view side : Sides) tracks.Set(OnSide(track.Key(), side), track);
        }
        // Tracks are replaced whole: a changed track takes none of the base track's keys. For a
        // name without a star, both passes above set the same entry.
        Overlay(animations, animation.Key(), tracks);
    }
}

Node& Section(Node& rig, const std::string& name) {
    Node* known = rig.Find(name);
    return known ? *known : rig.Set(name, Node(Node::Kind::Map));
}

/// Lays a rig over its base, and writes out each name with a `*` as a left and a right one.
Node Merge(const Node& base, const Node& changes) {
    Node rig(Node::Kind::Map, changes.Where());
    // The base's names were written out when it was merged itself, so they can be matched by plain
    // key here.
    rig.Items() = base.Items();
    for (const Node& item : changes.Items()) {
        const std::string& key = item.Key();
        if (key == "bones" || key == "slots") {
            MergeParts(Section(rig, key), item);
        } else if (key == "poses" || key == "animations") {
            MergeAnimations(Section(rig, key), item);
        } else if (key != "base" && key != "abstract") {
            rig.Set(key, item);
        }
    }
    return rig;
}

}  // namespace

Asset<Rig> Rig::FromContent(const Node& node, std::string name) {
    if (!node.IsMap()) node.Fail("expected a rig");
    const auto base = Read<Asset<Rig>>(node["base"]);
    // Its want has been told, and the rest of a rig means nothing without it.
    if (!base && !node["base"].IsNull()) throw Assets::AlreadyTold(fmt::format("{} lacks its base", name));
    if (base && base->_source.IsNull()) node["base"].Fail("a base must say 'abstract: true'");

    auto rig = std::make_shared<Rig>();
    rig->_name = std::move(name);
    Node source = Merge(base ? base->_source : Node(), node);
    // Asked of the rig's own node and not of the merged one, so a rig on an abstract base is not
    // abstract itself.
    if (Read<bool>(node["abstract"])) {
        rig->_source = std::move(source);
    } else {
        RigReader(*rig).ReadRig(source);
    }
    return rig;
}

const Rig::Animation* Rig::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(_animations, name, &Animation::name);
    // A pose is in the list too, but counts as not found here because it is not playable.
    return found != _animations.end() && found->playable ? &*found : nullptr;
}

const Rig::Skin* Rig::FindSkin(std::string_view name) const {
    const auto found =
        name.empty() || name == "default" ? _skins.begin() : std::ranges::find(_skins, name, &Skin::name);
    return found != _skins.end() ? &*found : nullptr;
}

}  // namespace Engine
