#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A call that content asks for: `$Object.Method` or `$Object.Method(argument)`. The method is a listed one of any of
/// the object's components, or the object's own `SetActive`.
struct Call {
    Ref<Object> target;
    std::string method;
    Node argument;

    static Call FromNode(const Node& node);

    /// `passed` serves a method whose argument the content left open.
    void operator()(const Node& passed = {}) const;

    REFLECT_RECORD(Call, target);
};

/// An Event that a scene can also wire up, with one Call or a list of them. Those run before the handlers.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    static SceneEvent FromNode(const Node& node) {
        SceneEvent event;
        ReadInto(node, event._calls);
        return event;
    }

    bool IsEmpty() const { return _calls.empty() && Event<Args...>::IsEmpty(); }

    void operator()(const Args&... args) const {
        for (const Call& call : _calls) call(Passed(args...));
        Event<Args...>::operator()(args...);
    }

private:
    static Node Passed(const Args&... args) {
        if constexpr (sizeof...(Args) == 1 && (fmt::is_formattable<Args>::value && ...)) {
            return Node(fmt::format("{}", args...));
        }
        return {};
    }

    std::vector<Call> _calls;

    REFLECT_RECORD(SceneEvent, _calls);
};

}  // namespace Engine
