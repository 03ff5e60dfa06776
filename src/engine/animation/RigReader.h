#pragma once

#include <string>
#include <vector>

#include "engine/animation/Rig.h"

namespace Engine {

/// Fills a Rig from content in which bases and pairs are already written out. Mistakes are ContentErrors.
class RigReader {
public:
    explicit RigReader(Rig& rig) : _rig(rig) {}

    void ReadRig(const Node& node);

private:
    /// A sprite that some slot cannot do without.
    struct Need {
        Rig::SpriteId sprite;
        Origin origin;
    };

    void ReadBone(const Node& node);
    void ReadSlot(const Node& node);
    void ReadAnimation(const Node& node, int index);
    void ReadTrack(const Node& track, int index);
    Rig::SpriteId ReadSprite(const Node& name, const Rig::Slot& slot, std::vector<Need>& needs);
    void LoadSkin(std::string name, const std::string& sheet);
    void CheckNeeds(const std::vector<Need>& needs) const;
    void CheckAnimation(int index, std::size_t depth, const Node& place) const;

    Rig& _rig;
    std::vector<std::string> _spriteNames;
    std::vector<std::string> _optionalSlots;
    std::vector<Need> _slotNeeds;
    std::vector<std::vector<Need>> _animationNeeds;
};

}  // namespace Engine
