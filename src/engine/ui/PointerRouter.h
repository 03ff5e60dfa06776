#pragma once

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

/// Gives each finger's presses, clicks and drags to whatever is on top under it. Raw touches reach the game regardless.
class PointerRouter : public System {
public:
    PointerRouter() : System(Phase::Pointers) {}

    /// The object that a press at this pixel lands on: a control or a blocking graphic. Null if the interface lets it
    /// by. A canvas `passedOver`, such as a lesson's over everything, counts as not there.
    static Ref<GameObject> TopAt(Vec2 pixel, const Canvas* passedOver = nullptr);
    /// The handler that hears of such a press.
    static Ref<PointerHandler> HandlerAt(Vec2 pixel);

    void Tick() override;

private:
    struct Pointer {
        PointerEvent event;
        Ref<PointerHandler> pressed;
        Ref<PointerHandler> draggable;
        bool dragging = false;
    };

    void Route(const Touch& touch);
    void Press(const Touch& touch);
    void Move(Pointer& pointer);
    void Release(const Pointer& pointer, bool cancelled);

    std::vector<Pointer> _pointers;
};

}  // namespace Engine
