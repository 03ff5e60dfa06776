#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/animation/Timeline.h"
#include "engine/assets/Assets.h"

namespace Engine {

struct Sprite;

/// A cut-out figure from content/rigs: bones, the slots that hang sprites on them, skins and animations, in grid
/// units. docs/content.md describes the format; a Skeleton plays one.
class Rig {
public:
    /// Numbers the sprites that the rig mentions; which picture a number stands for depends on the skin.
    enum class SpriteId : int { None = -1 };

    struct Bone {
        std::string name;
        std::optional<int> parent;  ///< Always an earlier bone.
        Vec2 position{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};
        bool mirrored = false;  ///< It and all below it are reflected about the parent's y axis.
        bool upright = false;   ///< It does not turn with its parents.
    };

    struct Slot {
        std::string name;
        int bone = 0;
        SpriteId sprite = SpriteId::None;
        Color color;
        bool front = false;
        bool additive = false;
    };

    struct Skin {
        std::string name;
        std::vector<Asset<Sprite>> sprites;  ///< By SpriteId; null where the figure has no such part.
    };

    template <class T>
    struct Track {
        int target;
        Keyframes<T> keys;
    };

    /// Bone tracks add to the bone's place in the rig and to each other; slot tracks replace.
    struct Animation {
        std::string name;
        bool playable = false;  ///< Otherwise only a part for others to be made of.
        Timeline timeline;
        float mix = 0;           ///< Seconds of cross-fade into it.
        std::vector<int> parts;  ///< Animations that play under it, each looping at its own length.
        std::vector<Track<float>> x, y, rotation, alpha;
        std::vector<Track<Vec2>> scale;
        std::vector<Track<Color>> color;
        std::vector<Track<SpriteId>> sprite;
        Keyframes<bool> front;  ///< While false, the front half is drawn with the back.
    };

    static constexpr std::string_view Kind = "rigs";
    static Asset<Rig> Load(const AssetEntry& entry) { return FromContent(entry.ReadNode(), entry.name); }
    static Asset<Rig> FromContent(const Node& node, std::string name = {});

    const std::string& Name() const { return _name; }
    float Scale() const { return _scale; }
    const std::vector<Bone>& Bones() const { return _bones; }
    /// From back to front.
    const std::vector<Slot>& Slots() const { return _slots; }
    const std::vector<Animation>& Animations() const { return _animations; }
    /// The animation that always runs under whatever is playing, or null.
    const Animation* Ambient() const { return _ambient ? &_animations[*_ambient] : nullptr; }

    /// These return null for a name that the rig does not have. The first skin is also called "default" or "".
    const Animation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;

private:
    friend class RigReader;

    std::string _name;
    Node _source;  ///< Kept by an abstract rig, with its own base merged in, for the rigs that are based on it.
    float _scale = 1;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Skin> _skins{1};  ///< Never empty.
    std::vector<Animation> _animations;
    std::optional<int> _ambient;
};

}  // namespace Engine
