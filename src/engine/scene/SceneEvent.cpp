/*
 * Reads a call such as `$Door.SetActive(false)` out of content, to be carried out later. FromNode
 * cuts the text into object, method and argument, and takes as target the first resolved candidate
 * that Answers accepts, so a wrong method name fails when the content is read. Running the Call
 * then goes by what the target is.
 */
#include "engine/scene/SceneEvent.h"

namespace Engine {
namespace {

constexpr std::string_view SetActive = "SetActive";

/// Whether `candidate` can take the call; throws if it could but for the argument.
bool Answers(Object* candidate, const Call& call, const Node& place) {
    auto* component = dynamic_cast<Component*>(candidate);
    if (!component) return call.method == SetActive;
    const MethodInfo* method = component->Reflect().type->FindMethod(call.method);
    if (!method || call.argument.IsNull()) return method != nullptr;
    if (!method->parameter) place.Fail(fmt::format("{} takes no argument", call.method));
    const TypeInfo& parameter = method->parameter();
    // The instance is dropped at once: it is read into only to find a bad argument now.
    ReadValue(call.argument, {parameter.make().get(), &parameter});
    return true;
}

}  // namespace

Call Call::FromNode(const Node& node) {
    std::string_view text = node.AsText();
    Call call;
    if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        // For `$Door.SetActive(false)`, `open` is 15 and the size 22, so 22 - 15 - 2 = 5
        // characters are taken.
        const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
        if (!inside.empty()) call.argument = Node(std::string(inside), node.Where());
        text = text.substr(0, open);
    }
    // Searched once the argument is off, so that the dot in `(0.5)` is not taken for the divider.
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) node.Fail(fmt::format("expected $Object.Method, not '{}'", text));
    call.method = text.substr(dot + 1);
    for (Object* candidate : ReferenceResolver::Resolve(text.substr(0, dot), node)) {
        if (!Answers(candidate, call, node)) continue;
        call.target = candidate;
        return call;
    }
    node.Fail(fmt::format("no component of {} lists a method '{}'", text.substr(0, dot), call.method));
}

void Call::operator()(const Node& passed) const {
    const Node& given = argument.IsNull() ? passed : argument;
    if (const auto component = target.As<Component>()) component->CallMethod(method, given);
    if (const auto object = target.As<GameObject>()) object->SetActive(given.IsNull() || given.AsBool());
}

}  // namespace Engine
