#include <map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Drags whatever of its layers lies under a finger, and writes where the fingers are to the log. An object that the
/// last finger on it leaves, or lifts from, is told so by its method OnTouchExit, if it has one, with the last point.
class TestTouch : public Component {
    struct Finger {
        Ref<GameObject> held;  ///< What the finger landed on, and carries.
        Vec2 offset;
        Ref<GameObject> under;  ///< What it is on now.
        Vec2 point;
    };

    void Update() override {
        const std::span<const Touch> touches = Input::Touches();
        if (!touches.empty()) Report(fmt::format("{} touch(es) detected", touches.size()), _countLabel);
        for (const Touch& touch : touches) {
            Report(fmt::format("Touch index {} detected at position ({}, {})", touch.fingerId, touch.position.x,
                               touch.position.y),
                   _positionLabel);
            Follow(touch);
        }
        for (const auto& [object, point] : std::exchange(_wasUnder, {})) {
            if (object && !IsUnderAFinger(object)) TellExit(*object, point);
        }
        for (const auto& [id, finger] : _fingers) _wasUnder.emplace_back(finger.under, finger.point);
    }

    void Follow(const Touch& touch) {
        const Vec2 point = Camera::Main()->ScreenToWorld(touch.position);
        const Ref<Collider> hit = Physics::OverlapPoint(point, Mask());
        Finger& finger = _fingers[touch.fingerId];
        if (touch.phase == TouchPhase::Began) {
            finger = hit ? Finger{hit->Owner(), hit->Owner()->Position() - point} : Finger{};
        } else if (finger.held) {
            finger.held->SetPosition(point + finger.offset);
        }
        finger.under = hit ? hit->Owner() : nullptr;
        finger.point = point;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) _fingers.erase(touch.fingerId);
    }

    bool IsUnderAFinger(const Ref<GameObject>& object) const {
        return std::ranges::any_of(_fingers, [&](const auto& entry) { return entry.second.under == object; });
    }

    static void TellExit(GameObject& object, Vec2 point) {
        Node where(Node::Kind::List);
        for (const float coordinate : {point.x, point.y}) where.Append(Node(fmt::format("{}", coordinate)));
        for (const Ref<Component>& component : object.GetComponents<Component>())
            component->CallMethod("OnTouchExit", where);
    }

    static void Report(const std::string& line, const Ref<Label>& label) {
        Log::Info("{}", line);
        if (label) label->SetText(line);
    }

    LayerMask Mask() const {
        LayerMask mask = 0;
        for (const Layer layer : _layers) mask |= MaskOf(layer);
        return mask;
    }

    std::vector<Layer> _layers{Layer::Touch};
    Ref<Label> _countLabel;
    Ref<Label> _positionLabel;

    std::map<int, Finger> _fingers;
    std::vector<std::pair<Ref<GameObject>, Vec2>> _wasUnder;

    REFLECT(TestTouch, Component, _layers, _countLabel, _positionLabel);
};

REGISTER_COMPONENT(TestTouch);

}  // namespace Fizzwick2
