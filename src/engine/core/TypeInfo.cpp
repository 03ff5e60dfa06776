/*
 * Reads content into C++ values that are known only by their `TypeInfo`. `ReadValue` picks a
 * reader by kind, and the readers for records, lists, maps and nullables call it again for each
 * part, so nesting in the content follows nesting in the types. Values are written in place as the
 * walk goes, so a mistake found late leaves the earlier parts changed. References go through the
 * innermost `ReferenceResolver` of the thread, which must exist while such content is read.
 */
#include "engine/core/TypeInfo.h"

#include <algorithm>
#include <utility>

#include "engine/core/Reflect.h"

namespace Engine {
namespace {

thread_local const ReferenceResolver* innermostResolver = nullptr;

void ReadInteger(const Node& node, AnyValue value) {
    const std::int64_t number = node.AsInteger();
    value.type->setInteger(value.address, number);
    // Reading the number back shows whether it fitted: 300 stored in an unsigned byte comes back
    // as 44 and is refused.
    if (value.type->getInteger(value.address) != number) node.Fail(fmt::format("{} is out of range here", number));
}

void ReadEnum(const Node& node, AnyValue value) {
    const Enumerator* enumerator = value.type->FindEnumerator(node.AsText());
    if (!enumerator) node.Fail(fmt::format("'{}' is no {}", node.AsText(), value.type->name));
    value.type->setInteger(value.address, enumerator->value);
}

void ReadRecord(const Node& node, AnyValue value) {
    if (!node.IsMap()) node.Fail(fmt::format("expected the fields of {}", value.type->name));
    for (const Node& item : node.Items()) {
        const AnyValue field = value.type->FindField(value.address, item.Key());
        // An unknown name is an error, so a misspelt field does not silently keep its old value.
        if (!field) item.Fail(fmt::format("{} has no field '{}'", value.type->name, item.Key()));
        ReadValue(item, field);
    }
}

void AddElement(const Node& node, AnyValue container, const void* key = nullptr) {
    const TypeInfo& element = container.type->element();
    // The element is read in the place that `add` provides, so it need not be copied or its C++
    // type known here. Lists and nullables pass no key.
    container.type->add(container.address, key, [&](void* added) { ReadValue(node, {added, &element}); });
}

void ReadArray(const Node& node, AnyValue value) {
    const std::size_t count = value.type->count(value.address);
    // A fixed array needs exactly its own length: two items for an array of three are refused. A
    // null item keeps the element that is there.
    if (!node.IsList() || node.Size() != count) node.Fail(fmt::format("expected a list of {}", count));
    std::size_t index = 0;
    value.type->each(value.address, [&](const void*, void* element) {
        ReadValue(node[index++], {element, &value.type->element()});
    });
}

void ReadList(const Node& node, AnyValue value) {
    if (!value.type->add) return ReadArray(node, value);
    // The content replaces the old elements and does not extend them. An empty list empties the
    // container, while a null never gets here and leaves it as it was.
    value.type->clear(value.address);
    if (!node.IsList()) return AddElement(node, value);
    for (const Node& item : node.Items()) AddElement(item, value);
}

void ReadMap(const Node& node, AnyValue value) {
    if (!node.IsMap()) node.Fail("expected a map");
    value.type->clear(value.address);
    for (const Node& item : node.Items()) {
        const std::shared_ptr<void> key = value.type->key().make();
        // The key's text is read as a value of the key type, so enums and integers work as keys
        // too. `key` has to live until the element is added.
        ReadValue(Node(item.Key(), item.Where()), {key.get(), &value.type->key()});
        AddElement(item, value, key.get());
    }
}

void ReadReference(const Node& node, AnyValue value) {
    for (Object* candidate : ReferenceResolver::Resolve(node.AsText(), node)) {
        // The first candidate of a fitting type wins. For a reference to a component, the object
        // itself is refused and its components are tried in turn.
        if (value.type->setTarget(value.address, candidate)) return;
    }
    node.Fail(fmt::format("{} lacks the component that is wanted here", node.AsText()));
}

void ReadOwnForm(const Node& node, AnyValue value) {
    try {
        value.type->fromNode(value.address, node);
    } catch (const std::exception& error) {
        // If `Describe` would add to the message, the error is thrown anew with this node's place;
        // otherwise it goes on unchanged, with its type kept.
        if (const std::string text = ContentError::Describe(error, node.Where()); text != error.what()) {
            node.Fail(error.what());
        }
        throw;
    }
}

}  // namespace

AnyValue TypeInfo::FindField(void* record, std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        // A field `_speed` answers to both "speed" and "_speed". The class's own fields come
        // before those of its base.
        if (field.name == fieldName || (field.name.starts_with('_') && field.name.substr(1) == fieldName)) {
            return {field.address(record), &field.type()};
        }
    }
    return base ? base().FindField(toBase(record), fieldName) : AnyValue{};
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, void** record) const {
    if (const auto own = std::ranges::find(methods, methodName, &MethodInfo::name); own != methods.end()) return &*own;
    if (!base) return nullptr;
    // The base part may lie at another address, so `invoke` needs the moved pointer. If no class
    // has the method, `record` is left at the topmost base.
    if (record) *record = toBase(*record);
    return base().FindMethod(methodName, record);
}

const Enumerator* TypeInfo::FindEnumerator(std::string_view enumeratorName) const {
    const auto found = std::ranges::find(enumerators, enumeratorName, &Enumerator::name);
    return found == enumerators.end() ? nullptr : &*found;
}

const Enumerator* TypeInfo::FindEnumerator(std::int64_t value) const {
    // When several enumerators share a value, the first one listed gives the name.
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? nullptr : &*found;
}

void ReadValue(const Node& node, AnyValue value) {
    const TypeInfo& type = *value.type;
    if (node.IsNull()) return;
    // A type's own form comes before its kind, except that a map given for a record is read field
    // by field.
    if (type.fromNode && !(type.kind == TypeKind::Record && node.IsMap())) return ReadOwnForm(node, value);
    switch (type.kind) {
        case TypeKind::Bool: *value.As<bool>() = node.AsBool(); break;
        case TypeKind::String: *value.As<std::string>() = node.AsText(); break;
        case TypeKind::Float:
            // `As` is null for the type that does not match, so at most one of these two lines
            // writes.
            if (auto* single = value.As<float>()) *single = node.AsFloat();
            if (auto* wide = value.As<double>()) *wide = node.AsDouble();
            break;
        case TypeKind::Integer: return ReadInteger(node, value);
        case TypeKind::Enum: return ReadEnum(node, value);
        case TypeKind::Record: return ReadRecord(node, value);
        case TypeKind::List: return ReadList(node, value);
        case TypeKind::Map: return ReadMap(node, value);
        case TypeKind::Nullable: return AddElement(node, value);
        case TypeKind::Reference: return ReadReference(node, value);
        case TypeKind::Opaque: node.Fail("this field cannot be set from content");
    }
}

// Resolvers form a stack through `_outer`, so they must be destroyed in the reverse order of their
// making, on the same thread.
ReferenceResolver::ReferenceResolver() : _outer(std::exchange(innermostResolver, this)) {}
ReferenceResolver::~ReferenceResolver() {
    innermostResolver = _outer;
}

std::vector<Object*> ReferenceResolver::Resolve(std::string_view path, const Node& place) {
    if (!path.starts_with('$')) place.Fail(fmt::format("expected a reference such as $Name, not '{}'", path));
    std::vector<Object*> candidates;
    // Only the innermost resolver is asked, without falling back to outer ones. No resolver and no
    // match fail alike below.
    if (innermostResolver) candidates = innermostResolver->Candidates(path.substr(1));
    if (candidates.empty()) place.Fail(fmt::format("there is no object {}", path));
    return candidates;
}

// Splits a list of bare names and pairs them with the values in order: "Idle, Run" with 0 and 1
// gives Idle = 0, Run = 1. There must be at least as many names as values. The results are views
// into `names`, whose text must outlive them.
std::vector<Enumerator> Detail::NameEnumerators(std::string_view names, const std::vector<std::int64_t>& values) {
    std::vector<Enumerator> enumerators;
    for (const std::int64_t value : values) {
        names.remove_prefix(names.find_first_not_of(", "));
        enumerators.push_back({names.substr(0, names.find_first_of(", ")), value});
        names.remove_prefix(enumerators.back().name.size());
    }
    return enumerators;
}

}  // namespace Engine
