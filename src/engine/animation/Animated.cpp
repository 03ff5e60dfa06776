/*
 * Calls Animate once a frame on each listed member whose component is active and enabled.
 * StartAnimating adds a member, and Tick removes it after the component has been disabled or
 * destroyed.
 */
#include "engine/animation/Animated.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationSystem final : public System {
public:
    AnimationSystem() : System(Phase::Animation) {}

    void Add(Component& component, Animated& animated) {
        // The flag prevents a second entry when a component is disabled and enabled again before
        // Tick has removed it.
        if (!std::exchange(animated._listed, true)) _members.push_back({&component, &animated});
    }

    void Tick() override {
        // Events may enable more; those begin to move next frame.
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            // This is a copy because Animate may add members, and a growing vector would leave a
            // reference dangling.
            const Member member = _members[i];
            if (member.IsRunning()) Log::Catching("An animation", [&] { member.animated->Animate(); });
        }
        std::erase_if(_members, [](const Member& member) {
            // Without its component the Animated is gone too, so the flag is touched only while
            // the component exists.
            if (member.component) member.animated->_listed = member.IsRunning();
            return !member.IsRunning();
        });
    }

private:
    struct Member {
        Ref<Component> component;
        Animated* animated;

        bool IsRunning() const { return component && component->IsActiveAndEnabled(); }
    };

    std::vector<Member> _members;
};

void Animated::StartAnimating(Component& self) {
    Runtime::Get<AnimationSystem>().Add(self, *this);
}

}  // namespace Engine
