#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// A row of pips, one lit for each level reached.
class LevelChainGroup : public Component {
public:
    /// `showGlow` marks the last lit one.
    void SetLevel(int level, bool showGlow = false);
    void SetSprite(const Asset<Sprite>& icon, const Asset<Sprite>& connector);

private:
    std::vector<Ref<Image>> _icons;
    std::vector<Ref<GameObject>> _glows;
    std::vector<Ref<Image>> _connector;  ///< Each joins the pip of its index to the next.

    REFLECT(LevelChainGroup, Component, _icons, _glows, _connector);
};

}  // namespace Fizzwick2
