/*
 * Fills a Rig from a merged node, turning names into indices. The order matters: bones come before
 * the slots that hang on them, and all animation names before the tracks and parts. Sprite names
 * are numbered as they are met, so skins are loaded only once every slot and track has been read.
 * The sprites that must exist are noted along the way and checked at the end, when the skins are
 * there.
 */
#include "engine/animation/RigReader.h"

#include "engine/render/Sprite.h"

namespace Engine {
namespace {

// Any other key of an animation is taken for a track, so a new setting must be added here as well.
constexpr std::string_view AnimationSettings[] = {"with", "length", "mix", "events"};

struct RigFields {
    std::string sheet;
    float scale = 1;
    float mix = 0.15f;
    // One unnamed skin, for a rig that lists none.
    std::vector<std::string> skins{""};
    Node ambient, bones, slots, poses, animations;

    REFLECT_RECORD(RigFields, sheet, scale, mix, skins, ambient, bones, slots, poses, animations);
};

struct BoneFields {
    Node parent;
    Vec2 at{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    bool mirrored = false, upright = false;

    REFLECT_RECORD(BoneFields, parent, at, rotation, scale, mirrored, upright);
};

struct SlotFields {
    Node bone, sprite, after;
    Color color;
    float alpha = 1;
    bool front = false, additive = false, optional = false;

    REFLECT_RECORD(SlotFields, bone, sprite, after, color, alpha, front, additive, optional);
};

// Gives the first match, or fails at `place`. While a list is still being filled, only what was
// read before can be found, which is how "earlier" is enforced.
template <class Part>
int IndexOf(const std::vector<Part>& parts, std::string_view kind, std::string_view name, const Node& place) {
    const auto found = std::ranges::find(parts, name, &Part::name);
    if (found == parts.end()) place.Fail(fmt::format("there is no {} '{}' here", kind, name));
    return static_cast<int>(found - parts.begin());
}

/// The two of a pair share a sprite.
std::string WithoutSide(const std::string& name) {
    // "front_arm_left" gives "front_arm": only the last part is cut off.
    return name.ends_with("_left") || name.ends_with("_right") ? name.substr(0, name.rfind('_')) : name;
}

bool IsTrack(const Node& item) {
    return std::ranges::find(AnimationSettings, item.Key()) == std::end(AnimationSettings);
}

}  // namespace

void RigReader::ReadRig(const Node& node) {
    const auto fields = Read<RigFields>(node);
    _rig._scale = fields.scale;
    for (const Node& bone : fields.bones.Items()) ReadBone(bone);
    for (const Node& slot : fields.slots.Items()) ReadSlot(slot);

    // All names first, so that an animation can be made of later ones.
    std::vector<const Node*> sources;
    // Poses get the first indices: with two poses, the first animation has index 2. `sources` runs
    // parallel to the rig's animations, and the loops below count on that.
    for (const Node* section : {&fields.poses, &fields.animations}) {
        for (const Node& source : section->Items()) {
            sources.push_back(&source);
            _rig._animations.push_back(
                {.name = source.Key(), .playable = section == &fields.animations, .mix = fields.mix});
        }
    }
    _animationNeeds.resize(sources.size());
    for (int index = 0; index < std::ssize(sources); ++index) ReadAnimation(*sources[index], index);
    if (!fields.ambient.IsNull())
        _rig._ambient = IndexOf(_rig._animations, "pose", fields.ambient.AsText(), fields.ambient);

    if (fields.skins.empty()) node["skins"].Fail("leave 'skins' out of a rig that has none");
    // Drops the skin that every Rig is born with, which would otherwise stay in front as the
    // default. The check above ensures that at least one takes its place.
    _rig._skins.clear();
    for (const std::string& skin : fields.skins) LoadSkin(skin, fields.sheet);
    CheckNeeds(_slotNeeds);
    for (int index = 0; index < std::ssize(sources); ++index) {
        // A pose that nothing uses may lack sprites. One that is used is reached through the
        // animations it is part of.
        if (_rig._animations[index].playable || index == _rig._ambient) CheckAnimation(index, 0, *sources[index]);
    }
}

void RigReader::ReadBone(const Node& node) {
    const auto fields = Read<BoneFields>(node);
    std::optional<int> parent;
    // Only bones read so far are searched, so a bone can't hang on itself or on a later one.
    // RigPose::PlaceBones depends on this.
    if (!fields.parent.IsNull()) parent = IndexOf(_rig._bones, "earlier bone", fields.parent.AsText(), node);
    _rig._bones.push_back(
        {node.Key(), parent, fields.at, fields.rotation, fields.scale, fields.mirrored, fields.upright});
}

void RigReader::ReadSlot(const Node& node) {
    // What the content may leave out: slot "arm_left" hangs on bone "arm_left" and shows sprite
    // "arm".
    SlotFields fields{.bone = Node(node.Key()), .sprite = Node(WithoutSide(node.Key()), node.Where())};
    ReadInto(node, fields);
    Rig::Slot slot{.name = node.Key(),
                   .bone = IndexOf(_rig._bones, "bone", fields.bone.AsText(), node),
                   .color = fields.color.WithAlpha(fields.color.a * fields.alpha),
                   .front = fields.front,
                   .additive = fields.additive};
    // Must be noted before ReadSprite, which looks here to decide whether the sprite is needed.
    if (fields.optional) _optionalSlots.push_back(slot.name);
    slot.sprite = ReadSprite(fields.sprite, slot, _slotNeeds);

    // Without `after` the slot goes in front of all so far. With it, the slot goes directly after
    // the named one and pushes the rest up, so of two slots after the same one, the later read
    // lies further back. Slot indices thus settle only when all slots are read, and tracks must
    // wait for that.
    auto place = _rig._slots.end();
    if (!fields.after.IsNull())
        place = _rig._slots.begin() + IndexOf(_rig._slots, "earlier slot", fields.after.AsText(), node) + 1;
    _rig._slots.insert(place, std::move(slot));
}

void RigReader::ReadAnimation(const Node& node, int index) {
    Rig::Animation& animation = _rig._animations[index];
    ReadInto(node["mix"], animation.mix);
    for (const Node& part : Read<std::vector<Node>>(node["with"])) {
        // A part may be a later animation or even this one. Loops are left to CheckAnimation.
        animation.parts.push_back(IndexOf(_rig._animations, "pose or animation", part.AsText(), part));
    }
    // Two passes over the tracks: the timeline needs the last key of them all, and each track
    // needs the timeline's length to be read.
    float lastKey = 0;
    for (const Node& item : node.Items()) {
        if (IsTrack(item)) lastKey = std::max(lastKey, LastKeyTime(item));
    }
    animation.timeline = Timeline::Of(node, lastKey);
    for (const Node& item : node.Items()) {
        if (IsTrack(item)) ReadTrack(item, index);
    }
}

void RigReader::ReadTrack(const Node& track, int index) {
    Rig::Animation& animation = _rig._animations[index];
    const float length = animation.timeline.length;
    // The last dot divides, so "arm.upper.x" is channel "x" of "arm.upper". Without a dot, npos +
    // 1 wraps to 0 and both parts are the whole key, as with "front".
    const std::size_t dot = track.Key().rfind('.');
    const std::string target = track.Key().substr(0, dot);
    const std::string channel = track.Key().substr(dot + 1);
    // Looked up only once the channel tells whether the target is a bone or a slot.
    const auto bone = [&] { return IndexOf(_rig._bones, "bone", target, track); };
    const auto slot = [&] { return IndexOf(_rig._slots, "slot", target, track); };
    // These needs belong to the animation, so a sprite missing from it matters only if that
    // animation is checked.
    const auto sprite = [&](const Node& name) { return ReadSprite(name, _rig._slots[slot()], _animationNeeds[index]); };

    if (channel == "x") return animation.x.push_back({bone(), {track, length}});
    if (channel == "y") return animation.y.push_back({bone(), {track, length}});
    if (channel == "rotation") return animation.rotation.push_back({bone(), {track, length}});
    if (channel == "scale") return animation.scale.push_back({bone(), {track, length, Vec2(1)}});
    if (channel == "alpha") return animation.alpha.push_back({slot(), {track, length}});
    if (channel == "color") return animation.color.push_back({slot(), {track, length}});
    if (channel == "sprite") return animation.sprite.push_back({slot(), {track, length, {}, sprite}});
    if (track.Key() != "front") track.Fail(fmt::format("'{}' is no track of a rig", track.Key()));
    animation.front = {track, length};
}

Rig::SpriteId RigReader::ReadSprite(const Node& name, const Rig::Slot& slot, std::vector<Need>& needs) {
    if (name.AsText() == "none") return Rig::SpriteId::None;
    auto known = std::ranges::find(_spriteNames, name.AsText());
    // Added at the end, so numbers already given out stay valid. The first name gets 0, and a
    // repeated one gets its old number.
    if (known == _spriteNames.end()) known = _spriteNames.insert(known, name.AsText());
    const auto id = static_cast<Rig::SpriteId>(known - _spriteNames.begin());
    if (std::ranges::find(_optionalSlots, slot.name) == _optionalSlots.end()) needs.push_back({id, name.Where()});
    return id;
}

void RigReader::LoadSkin(std::string name, const std::string& sheet) {
    Rig::Skin& skin = _rig._skins.emplace_back(Rig::Skin{std::move(name)});
    // Each name adds exactly one entry, null if nothing is found, because a SpriteId is the index
    // into this list.
    for (const std::string& sprite : _spriteNames) {
        Asset<Sprite> found;
        // With sheet "hero", skin "red" and sprite "arm", this tries "hero/red_arm" and then
        // "hero/arm". A name with a slash, such as "props/hat", is looked up as it stands in the
        // second try.
        if (!skin.name.empty()) found = Assets::Find<Sprite>(fmt::format("{}/{}_{}", sheet, skin.name, sprite));
        const bool namesItsSheet = sprite.find('/') != std::string::npos;
        if (!found) found = Assets::Find<Sprite>(namesItsSheet ? sprite : fmt::format("{}/{}", sheet, sprite));
        skin.sprites.push_back(std::move(found));
    }
}

/// In the game, a figure with a part missing is better than none.
void RigReader::CheckNeeds(const std::vector<Need>& needs) const {
    // The missing sprite stays null in the skin, and RigPose leaves that slot undrawn.
    if (!Assets::IsVerifying()) return;
    for (const Need& need : needs) {
        const auto id = static_cast<std::size_t>(need.sprite);
        for (const Rig::Skin& skin : _rig._skins) {
            if (skin.sprites[id]) continue;
            throw ContentError(
                fmt::format("the rig {} {} lacks the sprite '{}'", _rig._name, skin.name, _spriteNames[id]),
                need.origin);
        }
    }
}

void RigReader::CheckAnimation(int index, std::size_t depth, const Node& place) const {
    // Without a loop, a chain visits each animation at most once, so three animations reach depth
    // 2 at most; a greater depth than their number proves a loop. RigPose::Apply follows the parts
    // in the same way with no limit of its own, so this runs even when sprites are not verified.
    if (depth > _rig._animations.size()) place.Fail("this animation is made of itself");
    CheckNeeds(_animationNeeds[index]);
    for (const int part : _rig._animations[index].parts) CheckAnimation(part, depth + 1, place);
}

}  // namespace Engine
