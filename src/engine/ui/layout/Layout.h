#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/AutoSize.h"

namespace Engine {

class Canvas;

/// Sizes its object or places its children, in every frame's layout phase: all widths, outermost first, then all
/// heights.
class LayoutController : public Component {
public:
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fits the enabled canvases to their cameras and then runs the enabled layout controllers.
class LayoutSystem : public System {
public:
    LayoutSystem() : System(Phase::Layout) {}

    void Tick() override;

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    void Add(LayoutController& controller) { _controllers.push_back({&controller}); }
    void Remove(LayoutController& controller);

private:
    struct Entry {
        LayoutController* controller;
        int nesting = 0;
    };

    std::vector<Canvas*> _canvases;
    std::vector<Entry> _controllers;
};

/// Does at once, for an object and everything under it, what would happen at the end of the frame.
void RebuildLayout(Ref<GameObject> object);

}  // namespace Engine
