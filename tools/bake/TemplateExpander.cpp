/*
 * Expands objects that use templates into plain ones. Lists are first repeated by `for` and
 * filtered by `if` and `unless`; then each object that has a `use` becomes a copy of its template
 * with arguments filled in, expanded in turn and changed by what the user wrote. Slots mark where
 * a user's children go, so they have to survive until the outer users have added theirs, and are
 * removed at the end. Parsed templates are kept and shared between threads under a lock.
 */
#include "bake/TemplateExpander.h"

#include <cctype>

#include "bake/Yaml.h"

namespace Bake {

using Engine::Node;

namespace {

// Uses nested at depths 0 to 24 are expanded and the next one fails, which ends templates that use
// themselves.
constexpr int DeepestUse = 24;

std::string Placeholder(const Node& argument) {
    return '<' + argument.Key() + '>';
}

/// Puts each argument where its `<name>` stands: whole if that is all the text, else as a part of it.
Node Substitute(const Node& node, const Node& arguments) {
    if (node.IsScalar()) {
        std::string text = node.AsText();
        for (const Node& argument : arguments.Items()) {
            const std::string mark = Placeholder(argument);
            // Returns the node itself, so an argument that is a map or a list keeps its structure.
            if (text == mark) return argument;
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
                // A null argument makes the whole text null, not just its part of it.
                if (argument.IsNull()) return Node(Node::Kind::Null, node.Where());
                text.replace(at, mark.size(), argument.AsText());
                // Goes on behind the inserted text, so a value that contains its own mark does not
                // loop forever. With i = 2, "door<i>" becomes "door2". Marks of later arguments
                // within the value are still replaced.
                at += argument.AsText().size();
            }
        }
        return Node(std::move(text), node.Where());
    }
    Node result(node.IsMap() ? Node::Kind::Map : node.IsList() ? Node::Kind::List : Node::Kind::Null, node.Where());
    for (const Node& item : node.Items()) {
        Node value = Substitute(item, arguments);
        if (node.IsMap()) {
            // Keys are substituted as well as values.
            result.Set(Substitute(Node(item.Key(), item.Where()), arguments).AsText(), std::move(value));
        } else if (!value.IsNull() || item.IsNull()) {
            // An item that became null through its argument is left out of the list; one that was
            // written as null stays.
            result.Append(std::move(value));
        }
    }
    return result;
}

// Only null and the text "false" are false, so "0" counts as true.
bool IsTrue(const Node& node) {
    return !node.IsNull() && !(node.IsScalar() && node.AsText() == "false");
}

bool IsWanted(const Node& object) {
    // A missing `if` lets the object through, but one that is present and null does not, so a null
    // argument can switch an object off.
    return (!object.Find("if") || IsTrue(object["if"])) && !IsTrue(object["unless"]);
}

/// One copy of the object for each round of its `for`: a count, a list of values (both `<i>`) or a list of maps.
std::vector<Node> Repeat(Node object) {
    if (!object.Find("for")) return {std::move(object)};
    Node rounds = object["for"];
    object.Remove("for");
    if (rounds.IsScalar()) {
        const Node count = std::exchange(rounds, {});
        // A count of 3 becomes the rounds "1", "2" and "3"; 0 or less gives no copies at all.
        for (int i = 1; i <= count.AsInt(); ++i) rounds.Append(Node(std::to_string(i), count.Where()));
    }
    std::vector<Node> copies;
    for (const Node& round : rounds.Items()) {
        Node arguments = round.IsMap() ? round : Node();
        if (!round.IsMap()) arguments.Set("i", round);
        // Substitution reaches nested children too, so an outer `<i>` also replaces the `<i>` of a
        // `for` further in. A list of maps with other names keeps the two apart.
        copies.push_back(Substitute(object, arguments));
    }
    return copies;
}

template <class Predicate>
Node* FindObject(Node& object, Predicate matches) {
    // Searches level by level, starting with the object itself, so the match nearest the top wins.
    // The result points into the tree.
    std::deque<Node*> queue{&object};
    for (; !queue.empty(); queue.pop_front()) {
        if (matches(*queue.front())) return queue.front();
        if (Node* children = queue.front()->Find("children")) {
            for (Node& child : children->Items()) queue.push_back(&child);
        }
    }
    return nullptr;
}

Node& FindNamed(Node& top, const Node& changes) {
    Node* found = &top;
    // Follows a path such as "body/arm": first the nearest "body" below the top, then the nearest
    // "arm" below that. The object a search starts from is not a match for itself.
    for (std::string_view path = changes.Key(); !path.empty();) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Skips the name and its slash; the last name has no slash, hence the limit.
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        found = FindObject(*found, [name, from = found](const Node& object) {
            return &object != from && object["name"].IsScalar() && object["name"].AsText() == name;
        });
        if (!found) changes.Fail(fmt::format("the template has no object '{}'", changes.Key()));
    }
    return *found;
}

Node* FindSlot(Node& object) {
    return FindObject(object, [](const Node& candidate) { return candidate.Find("slot") != nullptr; });
}

void RemoveSlots(Node& object) {
    while (Node* slot = FindSlot(object)) slot->Remove("slot");
}

/// A component's fields are merged one by one; anything else is replaced.
void Merge(Node& object, const Node& property) {
    // A capital first letter is what marks a property as a component.
    const bool isComponent = std::isupper(static_cast<unsigned char>(property.Key()[0]));
    Node* existing = object.Find(property.Key());
    if (isComponent && property.IsScalar() && property.AsText() == "none") return object.Remove(property.Key());
    // Null keeps what the template has, so an argument left null changes nothing.
    if (existing && property.IsNull()) return;
    if (!isComponent || !existing || !property.IsMap()) return void(object.Set(property.Key(), property));
    for (const Node& field : property.Items()) {
        // Merging y: 5 into x: 1, y: 2 gives x: 1, y: 5.
        if (!field.IsNull()) existing->Set(field.Key(), field);
    }
}

}  // namespace

Node TemplateExpander::ExpandObject(const Node& object) {
    Node expanded = Expand(object, 0);
    RemoveSlots(expanded);
    return expanded;
}

Node TemplateExpander::ExpandList(const Node& objects) {
    Node expanded = ExpandEach(objects, 0);
    for (Node& object : expanded.Items()) RemoveSlots(object);
    return expanded;
}

Node TemplateExpander::ExpandEach(const Node& objects, int depth) {
    if (!objects.IsList() && !objects.IsNull()) objects.Fail("expected a list of objects");
    Node expanded(Node::Kind::List, objects.Where());
    for (const Node& written : objects.Items()) {
        // Repeats before testing, so that a condition can depend on the round.
        for (Node& object : Repeat(written)) {
            if (!IsWanted(object)) continue;
            // Must be asked before expanding, since afterwards slots from the used templates would
            // be found as well.
            const bool offersSlot = FindSlot(object) != nullptr;
            Node child = Expand(std::move(object), depth);
            // The slots of the templates that a child uses are that child's own business.
            if (!offersSlot) RemoveSlots(child);
            expanded.Append(std::move(child));
        }
    }
    return expanded;
}

Node TemplateExpander::Expand(Node object, int depth) {
    if (!object.IsMap()) object.Fail("expected an object: a map with a name, components and children");
    // Conditions were judged by ExpandEach for objects in a list; here they are only kept out of
    // the result.
    object.Remove("if");
    object.Remove("unless");
    if (object.Find("use")) return Instance(object, depth);
    if (const Node* children = object.Find("children")) object.Set("children", ExpandEach(*children, depth));
    return object;
}

Node TemplateExpander::Instance(const Node& user, int depth) {
    if (depth > DeepestUse) user.Fail("templates use each other without end");
    // A copy, because the parsed template is shared and the lines below change it.
    Node body = Template(user["use"]);
    // The parameters with their defaults come first; a given argument must match one of them, and
    // a null one leaves the default.
    Node arguments = body["params"];
    for (const Node& given : user["with"].Items()) {
        if (!arguments.Find(given.Key())) {
            given.Fail(fmt::format("the template {} has no parameter '{}'", user["use"].AsText(), given.Key()));
        }
        if (!given.IsNull()) arguments.Set(given.Key(), given);
    }
    // Both describe the template file and not the object made from it.
    body.Remove("params");
    body.Remove("bundle");

    // Arguments go in before expansion, so placeholders in the body's own `use`, `with`, `for` and
    // `if` are already filled when those are read.
    Node object = Expand(Substitute(body, arguments), depth + 1);
    Customise(object, user, depth);
    return object;
}

void TemplateExpander::Customise(Node& object, const Node& changes, int depth) {
    for (const Node& property : changes.Items()) {
        const std::string& key = property.Key();
        if (key == "override") {
            // Each override applies to the object its path names and may itself hold overrides,
            // with paths that start from there.
            for (const Node& inner : property.Items()) Customise(FindNamed(object, inner), inner, depth);
        } else if (key != "use" && key != "with" && key != "children") {
            Merge(object, property);
        }
    }

    Node added = ExpandEach(changes["children"], depth);
    if (added.Size() == 0) return;
    Node* slot = FindSlot(object);
    // Without a slot the children go directly under the object. A slot that is used stays open, so
    // when a template is itself made from another, its user's children can still reach it.
    Node& holder = slot ? *slot : object;
    // A slot among the added children takes over from the one they go into.
    if (slot && std::ranges::any_of(added.Items(), FindSlot)) slot->Remove("slot");
    Node& children = holder.Find("children") ? *holder.Find("children") : holder.Set("children", {});
    for (Node& child : added.Items()) children.Append(std::move(child));
}

const Node& TemplateExpander::Template(const Node& name) {
    // Held while the file is loaded too, so two threads that want the same template do not both
    // parse it.
    const std::scoped_lock lock(_loading);
    if (const auto known = _templates.find(name.AsText()); known != _templates.end()) return known->second;
    const std::filesystem::path file = _folder / (name.AsText() + ".yaml");
    // Failing on the name's node makes the error point to where the template is used.
    if (!std::filesystem::exists(file)) name.Fail(fmt::format("there is no template '{}'", name.AsText()));
    return _templates.emplace(name.AsText(), LoadYaml(file)).first->second;
}

}  // namespace Bake
