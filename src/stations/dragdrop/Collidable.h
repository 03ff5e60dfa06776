#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

class Draggable;

class ICollideDelegate {
public:
    virtual ~ICollideDelegate() = default;

    virtual void DidCollide(Draggable& draggable) = 0;
};

/// Reports items of some categories as they come to overlap its collider.
class Collidable : public Component, public ITriggerListener {
public:
    Ref<ICollideDelegate> collideDelegate;
    std::vector<std::string> categories;

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    REFLECT(Collidable, Component, categories);
};

}  // namespace Fizzwick2
