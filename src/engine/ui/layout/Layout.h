#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/AutoSize.h"

namespace Engine {

/// Sizes its object or places its children, in every frame's layout phase: all widths, outermost first, then all
/// heights.
class LayoutController : public Component {
public:
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Does at once, for an object and everything under it, what would happen at the end of the frame.
void RebuildLayout(Ref<GameObject> object);

}  // namespace Engine
