#include <map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Drags whatever of its layers lies under a finger, and writes where the fingers are to the log. An object that a
/// finger leaves is told so by its method OnTouchExit, if it has one, with the last point that was touched.
class TestTouch : public Component {
    struct Touched {
        Ref<GameObject> object;
        Vec2 point;
    };

    struct Grip {
        Ref<GameObject> object;
        Vec2 offset;
    };

    void Update() override {
        const std::span<const Touch> touches = Input::Touches();
        std::vector<Touched> touched;
        if (!touches.empty()) Report(fmt::format("{} touch(es) detected", touches.size()), _countLabel);
        for (const Touch& touch : touches) {
            Report(fmt::format("Touch index {} detected at position ({}, {})", touch.fingerId, touch.position.x,
                               touch.position.y),
                   _positionLabel);
            const Vec2 point = Camera::Main()->ScreenToWorld(touch.position);
            if (const Ref<Collider> hit = Physics::OverlapPoint(point, Mask()))
                touched.push_back({hit->Owner(), point});
            Drag(touch, point);
        }
        for (const auto& [object, point] : _touched) {
            if (object && std::ranges::find(touched, object, &Touched::object) == touched.end())
                TellExit(*object, point);
        }
        _touched = std::move(touched);
    }

    void Drag(const Touch& touch, Vec2 point) {
        if (touch.phase == TouchPhase::Began) {
            if (const Ref<Collider> hit = Physics::OverlapPoint(point, Mask())) {
                _grips[touch.fingerId] = {hit->Owner(), hit->Owner()->Position() - point};
            }
            return;
        }
        const auto grip = _grips.find(touch.fingerId);
        if (grip == _grips.end()) return;
        if (grip->second.object) grip->second.object->SetPosition(point + grip->second.offset);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) _grips.erase(grip);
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

    std::map<int, Grip> _grips;
    std::vector<Touched> _touched;

    REFLECT(TestTouch, Component, _layers, _countLabel, _positionLabel);
};

REGISTER_COMPONENT(TestTouch);

}  // namespace Fizzwick2
