/*
 * Turns content into the states and transitions that animators play. FromContent lays a
 * controller's entries over those of its base, and the constructor reads the merged result: first
 * all names, then each state with the transitions that lead into it. References between states
 * become indices into `_states`, so its order must not change afterwards. Mistakes end in
 * Node::Fail, which does not return.
 */
#include "engine/animation/AnimatorController.h"

#include <cctype>
#include <iterator>
#include <span>
#include <sstream>

#include "engine/animation/Keyframes.h"
#include "engine/animation/Overlay.h"

namespace Engine {
namespace {

using Test = AnimatorController::Test;

// Keys at the top level that are not states, so no state can have one of these names.
constexpr std::string_view ControllerSettings[] = {"base", "start", "unscaled"};
// Any other key of a state is taken for a track, so a new setting has to be listed here too.
constexpr std::string_view StateSettings[] = {"when",   "from", "then",  "end",  "events",
                                              "length", "loop", "speed", "blend"};
constexpr std::pair<std::string_view, Test::Relation> Relations[] = {{"==", Test::Relation::Equal},
                                                                     {"!=", Test::Relation::Unequal},
                                                                     {"<", Test::Relation::Less},
                                                                     {">", Test::Relation::Greater}};

bool IsAmong(const Node& node, std::span<const std::string_view> settings) {
    return std::ranges::find(settings, node.Key()) != settings.end();
}

Test ReadTest(std::span<const std::string> words, const Node& place) {
    // A lone name keeps the defaults of Test, which ask for a value other than 0; `not` turns that
    // into equal to 0.
    if (words.size() == 1) return {words[0]};
    if (words.size() == 2 && words[0] == "not") return {words[1], Test::Relation::Equal};
    for (const auto& [sign, relation] : Relations) {
        if (words.size() == 3 && words[1] == sign) return {words[0], relation, Node(words[2], place.Where()).AsFloat()};
    }
    place.Fail("expected a condition such as 'Show', 'not Visible' or 'Ready and State == 2'");
}

// `Ready and State == 2` becomes two tests, Ready != 0 and State == 2. Words are split at white
// space, so the signs need it on both sides. An empty text or a trailing `and` leaves ReadTest
// with no words, which fails; the list is thus never empty, as an empty one would hold at all
// times.
std::vector<Test> ReadTests(const Node& condition) {
    std::istringstream text(condition.AsText());
    const std::vector<std::string> words(std::istream_iterator<std::string>{text}, {});
    std::vector<Test> tests;
    for (auto first = words.begin();;) {
        const auto last = std::find(first, words.end(), "and");
        tests.push_back(ReadTest({first, last}, condition));
        if (last == words.end()) return tests;
        first = last + 1;
    }
}

}  // namespace

bool AnimatorController::Test::Holds(float value) const {
    switch (relation) {
        case Relation::Equal: return value == operand;
        case Relation::Unequal: return value != operand;
        case Relation::Less: return value < operand;
        case Relation::Greater: return value > operand;
    }
    return false;
}

Asset<AnimatorController> AnimatorController::FromContent(const Node& node) {
    if (!node.IsMap()) node.Fail("expected an animator's states by their names");
    const auto base = Read<Asset<AnimatorController>>(node["base"]);
    // Starts from the base's content rather than its parsed states, so that names and lengths are
    // worked out again from the merged whole.
    Node source = base ? base->_source : Node(Node::Kind::Map, node.Where());
    for (const Node& item : node.Items()) Overlay(source, item.Key(), item);
    return std::make_shared<AnimatorController>(std::move(source));
}

AnimatorController::AnimatorController(Node source) : _source(std::move(source)) {
    // All names first, so that states can point forwards.
    for (const Node& item : _source.Items()) {
        if (!IsAmong(item, ControllerSettings)) _states.push_back({.name = item.Key()});
    }
    for (int index = 0; index < std::ssize(_states); ++index) {
        const Node& node = _source[_states[index].name];
        ReadState(node, index);
        // Transitions are appended in the order of the states, which is also the order in which an
        // animator tries them.
        ReadTransitions(node, index);
    }
    if (const Node* start = _source.Find("start")) _start = StateNamedBy(*start);
    ReadInto(_source["unscaled"], _unscaled);
}

std::optional<int> AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &State::name);
    if (found == _states.end()) return std::nullopt;
    return found - _states.begin();
}

int AnimatorController::StateNamedBy(const Node& name) const {
    const std::optional<int> state = FindState(name.AsText());
    if (!state) name.Fail(fmt::format("there is no state '{}'", name.AsText()));
    return *state;
}

void AnimatorController::ReadState(const Node& node, int index) {
    // Null is allowed: a state may have neither tracks nor settings.
    if (!node.IsMap() && !node.IsNull()) node.Fail("expected the tracks and settings of a state");
    State& state = _states[index];
    ReadInto(node["blend"], state.blend);
    ReadInto(node["loop"], state.loop);
    ReadInto(node["end"], state.endEvents);
    if (const Node* then = node.Find("then")) state.next = StateNamedBy(*then);
    if (const Node* speed = node.Find("speed")) {
        // `speed: 1.5` is a number, while a value that starts with a letter names a parameter and
        // leaves `speed` at 1. The cast is needed because isalpha is undefined for negative
        // characters.
        const bool isName = std::isalpha(static_cast<unsigned char>(speed->AsText()[0]));
        isName ? ReadInto(*speed, state.speedParameter) : ReadInto(*speed, state.speed);
    }

    // Starts at the blend, so a state with only constants still counts as long enough to finish
    // blending. A blend of 0.2 with keys up to 0.5 gives 0.5.
    float lastKey = state.blend;
    for (const Node& item : node.Items()) {
        if (IsAmong(item, StateSettings)) continue;
        state.tracks.push_back(item);
        lastKey = std::max(lastKey, LastKeyTime(item));
    }
    state.timeline = Timeline::Of(node, lastKey);
}

void AnimatorController::ReadTransitions(const Node& node, int index) {
    std::vector<int> from;
    for (const Node& name : Read<std::vector<Node>>(node["from"])) from.push_back(StateNamedBy(name));
    // Without `when`, a state listens to the parameter of its own name: setting Show enters the
    // state Show.
    if (!node.Find("when")) _transitions.push_back({index, from, {Test{_states[index].name}}});
    for (const Node& condition : Read<std::vector<Node>>(node["when"])) {
        // Each condition is a transition of its own, so any one of them is enough, whereas the
        // tests joined by `and` must all hold.
        _transitions.push_back({index, from, ReadTests(condition)});
    }
}

}  // namespace Engine
