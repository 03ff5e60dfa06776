#pragma once

#include <vector>

#include "engine/animation/Rig.h"
#include "engine/render/Material.h"

namespace Engine {

class Painter;

/// Which slots of a rig are meant. Something else, such as a counter, can be drawn between the two halves.
enum class RigHalf { Both, Back, Front };

/// How a rig's bones and slots stand at one moment. It keeps its memory from one use to the next.
class RigPose {
public:
    /// Back to how the rig itself has them.
    void Reset(const Rig& rig);
    void Apply(const Rig& rig, const Rig::Animation& animation, float time);
    void BlendTowards(const RigPose& other, float weight);
    /// Works out where the bones end up. Call it before those below.
    void PlaceBones(const Rig& rig);

    /// In grid units around the rig's origin.
    const Affine& BoneTransform(int bone) const { return _bones[bone].transform; }
    /// Around the origin and all that shows.
    Rect Bounds(const Rig& rig, const Rig::Skin& skin) const;
    void Paint(Painter& painter, const Rig& rig, const Rig::Skin& skin, const Affine& toWorld, Color tint,
               const Material& material, RigHalf half) const;

private:
    struct Bone {
        Vec2 shift{0, 0};
        float turn = 0;
        Vec2 stretch{1, 1};
        Affine transform;
        float lean = 0;  ///< All turns from the root down, as the bone itself sees them.
    };
    struct Slot {
        Rig::SpriteId sprite;
        Color color;
    };

    const Sprite* VisibleSprite(const Rig& rig, const Rig::Skin& skin, std::size_t slot) const;

    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    bool _frontApart = true;
};

}  // namespace Engine
