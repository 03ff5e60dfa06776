/*
 * Works out where a rig's bones and slots are, and draws them. Reset must come first, since it
 * sizes the arrays for the rig; the later calls index them with that same rig's numbers. Apply
 * then gathers shifts, turns and slot changes, and BlendTowards mixes two such poses while they
 * are still relative to the parents. PlaceBones turns the result into transforms, which Bounds and
 * Paint read.
 */
#include "engine/animation/RigPose.h"

#include <utility>

#include "engine/render/Painter.h"

namespace Engine {

void RigPose::Reset(const Rig& rig) {
    _bones.assign(rig.Bones().size(), {});
    _slots.clear();
    for (const Rig::Slot& slot : rig.Slots()) _slots.push_back({slot.sprite, slot.color});
    _frontApart = true;
}

void RigPose::Apply(const Rig& rig, const Rig::Animation& animation, float time) {
    const float length = animation.timeline.length;
    // A time equal to the length is left alone, so an animation that has ended shows its last
    // moment and not its first. With length 2, time 2 stays 2 and 2.5 becomes 0.5.
    if (length > 0 && time > length) time = std::fmod(time, length);
    // Parts go first, so that the animation's own slot tracks replace theirs. They get the time
    // already wrapped to this length, and wrap it again to their own.
    for (const int part : animation.parts) Apply(rig, rig.Animations()[part], time);

    for (const auto& [bone, keys] : animation.x) _bones[bone].shift.x += keys.Evaluate(time);
    for (const auto& [bone, keys] : animation.y) _bones[bone].shift.y += keys.Evaluate(time);
    for (const auto& [bone, keys] : animation.rotation) _bones[bone].turn += keys.Evaluate(time);
    for (const auto& [bone, keys] : animation.scale) _bones[bone].stretch *= keys.Evaluate(time);
    for (const auto& [slot, keys] : animation.sprite) _slots[slot].sprite = keys.Evaluate(time);
    for (const auto& [slot, keys] : animation.color) _slots[slot].color = keys.Evaluate(time);
    // Runs after the color tracks, since those set the alpha as well.
    for (const auto& [slot, keys] : animation.alpha) _slots[slot].color.a = keys.Evaluate(time);
    if (!animation.front.IsEmpty()) _frontApart = animation.front.Evaluate(time);
}

void RigPose::BlendTowards(const RigPose& other, float weight) {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        _bones[i].shift = Lerp(_bones[i].shift, other._bones[i].shift, weight);
        // From 350 to 10 the difference of -340 becomes 20, so half the weight gives 360 and not
        // 180.
        _bones[i].turn += std::remainder(other._bones[i].turn - _bones[i].turn, 360.0f) * weight;  // The short way.
        _bones[i].stretch = Lerp(_bones[i].stretch, other._bones[i].stretch, weight);
    }
    // One sprite gives way to another at once, but fades to or from none.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& from = _slots[i];
        Slot to = other._slots[i];
        if (from.sprite == Rig::SpriteId::None) from.color.a = 0;
        // The old sprite is kept while its alpha falls: from 1, a weight of 0.25 leaves 0.75. In
        // the other direction, the line above starts the new sprite at alpha 0.
        if (to.sprite == Rig::SpriteId::None) to = {from.sprite, from.color.WithAlpha(0)};
        from = {to.sprite, Lerp(from.color, to.color, weight)};
    }
    _frontApart = other._frontApart;
}

void RigPose::PlaceBones(const Rig& rig) {
    const Bone origin{.transform = Affine::From({0, 0}, 0, Vec2(rig.Scale()))};
    // One pass is enough because a parent has a lower index than its children and is placed by
    // then.
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const Rig::Bone& rest = rig.Bones()[i];
        const Bone& parent = rest.parent ? _bones[*rest.parent] : origin;
        Bone& bone = _bones[i];

        Affine joint = parent.transform;
        bone.lean = parent.lean;
        if (rest.mirrored) {
            // The reflection also reverses the sense of turning for all that hangs below, so the
            // lean changes sign with it.
            joint.x = -joint.x;
            bone.lean = -bone.lean;
        }
        // Taken after the reflection and before the upright correction, so an upright bone is
        // still carried around by its turning parent and only keeps its own angle.
        joint.origin = joint * rest.position;
        // Turns back by the gathered lean and starts counting from zero for the bones below. Under
        // a lean of 30 the joint turns by -30, and then only the bone's own rotation counts.
        if (rest.upright) joint = joint * Affine::From({0, 0}, -std::exchange(bone.lean, 0), {1, 1});
        bone.lean += rest.rotation + bone.turn;
        bone.transform = joint * Affine::From(bone.shift, rest.rotation + bone.turn, rest.scale * bone.stretch);
    }
}

const Sprite* RigPose::VisibleSprite(const Rig& rig, const Rig::Skin& skin, std::size_t slot) const {
    const auto& [id, color] = _slots[slot];
    // Bounds and Paint both ask here, so what is not drawn does not widen the bounds either. A
    // bone scaled to nothing hides its slots, and a sprite that the skin lacks comes back as null.
    if (id == Rig::SpriteId::None || color.a <= 0) return nullptr;
    if (BoneTransform(rig.Slots()[slot].bone).Determinant() == 0) return nullptr;
    return skin.sprites[static_cast<std::size_t>(id)].get();
}

Rect RigPose::Bounds(const Rig& rig, const Rig::Skin& skin) const {
    Rect bounds;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (const Sprite* sprite = VisibleSprite(rig, skin, i))
            bounds = bounds.Union(BoneTransform(rig.Slots()[i].bone).Bounds(sprite->ink));
    }
    return bounds;
}

void RigPose::Paint(Painter& painter, const Rig& rig, const Rig::Skin& skin, const Affine& toWorld, Color tint,
                    const Material& material, RigHalf half) const {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const Rig::Slot& slot = rig.Slots()[i];
        // While the halves are not apart, front slots count as back ones, so the Back pass draws
        // them and the Front pass draws nothing.
        const RigHalf own = slot.front && _frontApart ? RigHalf::Front : RigHalf::Back;
        const Sprite* sprite = half == RigHalf::Both || half == own ? VisibleSprite(rig, skin, i) : nullptr;
        if (!sprite) continue;

        const Color color = _slots[i].color;
        // The alpha is capped before the tint is applied, so that an excess cannot make up for a
        // faint tint: 1.5 under a tint of 0.5 gives 0.5, not 0.75.
        Brush brush{color.WithAlpha(std::min(color.a, 1.0f)) * tint, material};
        if (slot.additive) brush.material.additive = 1;
        painter.SetTransform(toWorld * BoneTransform(slot.bone));
        painter.Draw(*sprite, brush);
    }
}

}  // namespace Engine
