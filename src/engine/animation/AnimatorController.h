#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Timeline.h"
#include "engine/assets/Assets.h"

namespace Engine {

/// The states that an Animator plays and the ways between them, from content/animators or written in place.
/// docs/content.md describes the format. Tracks and events stay as content here, because what they mean depends on the
/// object that they are played on.
class AnimatorController {
public:
    /// One comparison of a parameter. Bools and triggers count as 0 or 1.
    struct Test {
        enum class Relation { Equal, Unequal, Less, Greater };

        std::string parameter;
        Relation relation = Relation::Unequal;
        float operand = 0;

        bool Holds(float value) const;
    };

    struct Transition {
        int to;
        std::vector<int> from;  ///< Empty for any state.
        std::vector<Test> tests;
    };

    struct State {
        std::string name;
        Timeline timeline;
        std::vector<Node> tracks;
        std::vector<Node> endEvents;
        std::optional<int> next;
        bool loop = false;
        float blend = 0;
        float speed = 1;
        std::string speedParameter;
    };

    static constexpr std::string_view Kind = "animators";
    /// Without them windows never open.
    static constexpr bool IsVitalInItsBundle = true;
    static Asset<AnimatorController> Load(const AssetEntry& entry) { return FromContent(entry.ReadNode()); }
    static Asset<AnimatorController> FromContent(const Node& node);

    explicit AnimatorController(Node source);

    const std::vector<State>& States() const { return _states; }
    const std::vector<Transition>& Transitions() const { return _transitions; }
    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> StartState() const { return _start; }
    bool IsUnscaled() const { return _unscaled; }

private:
    int StateNamedBy(const Node& name) const;
    void ReadState(const Node& node, int index);
    void ReadTransitions(const Node& node, int index);

    Node _source;  ///< With its base merged in, for those that are based on this one in turn.
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::optional<int> _start;
    bool _unscaled = false;
};

}  // namespace Engine
