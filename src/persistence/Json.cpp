/*
 * Turns reflected values into JSON text and back through a tree of nodes, choosing the treatment
 * of each value by its type's kind. WriteJson has JsonWriter build the tree by recursion and then
 * dumps it. ReadJson parses the text first and has JsonReader fill an existing value in place, so
 * whatever the text does not supply stays as it was. Both sides share ForEachField for records and
 * HasTextKeys for the layout of maps, and a change to either affects saved text as well as
 * reading.
 */
#include "persistence/Json.h"

#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "persistence/PlayFabData.h"

namespace Quillbyte {
namespace {

using JsonNode = nlohmann::ordered_json;

/// Far beyond any real save; it bounds the work that a download can ask for.
constexpr size_t MostElements = 10'000;
constexpr int DeepestNesting = 32;

// Needs a map type, since a list has no key type to ask for. The writer therefore tests `type.key`
// before it calls this.
bool HasTextKeys(const TypeInfo& map) {
    return map.key().kind == TypeKind::String;
}

// Visits the record's own fields in declared order, then those of its base, and so on up the
// chain. Text written with inherited fields but read without them leaves those fields at their
// initial values.
void ForEachField(AnyValue record, FW2SerializerStrategy strategy,
                  const std::function<void(std::string_view, AnyValue)>& visit) {
    const TypeInfo& type = *record.type;
    for (const FieldInfo& field : type.fields) visit(field.name, {field.address(record.address), &field.type()});
    if (type.base && strategy == FW2SerializerStrategy::InheritedFieldsToo)
        ForEachField({type.toBase(record.address), &type.base()}, strategy, visit);
}

struct JsonWriter {
    FW2SerializerStrategy strategy;

    JsonNode Write(AnyValue value) const {
        const TypeInfo& type = *value.type;
        switch (type.kind) {
            case TypeKind::Bool: return *value.As<bool>();
            case TypeKind::String: return *value.As<std::string>();
            case TypeKind::Integer:
            case TypeKind::Enum: return WriteInteger(type.getInteger(value.address), type.isSigned);
            case TypeKind::Float: return WriteReal(value.As<float>() ? *value.As<float>() : *value.As<double>());
            case TypeKind::Record: return WriteRecord(value);
            case TypeKind::List:
            case TypeKind::Map: return WriteElements(value);
            // An empty holder must be caught here, because `front()` needs an element to return.
            case TypeKind::Nullable: return type.count(value.address) > 0 ? WriteElements(value).front() : nullptr;
            default: break;
        }
        if (const auto* time = value.As<DateTime>())
            return time->ToUniversalTime().ToString(PlayFabConstants::SAVEFILE_DATETIME_FORMAT);
        throw std::logic_error(fmt::format("A {} has no JSON form", type.id->name()));
    }

    static JsonNode WriteInteger(int64_t number, bool isSigned) {
        // An unsigned 64-bit value above the signed range arrives here as a negative number; the
        // cast restores it.
        return isSigned ? JsonNode(number) : JsonNode(static_cast<uint64_t>(number));
    }

    /// The shortest form of a whole number has no ".0".
    static JsonNode WriteReal(double number) {
        // Up to 2^53 a double holds each whole number exactly, and the cast to an integer cannot
        // overflow. So 5.0 is written as 5 and 2.5 as 2.5. NaN fails the comparison and stays a
        // real number, which the library dumps as null.
        constexpr double LargestExactInteger = 0x1p53;
        const bool isWhole = std::abs(number) <= LargestExactInteger && number == std::trunc(number);
        return isWhole ? JsonNode(static_cast<int64_t>(number)) : JsonNode(number);
    }

    JsonNode WriteRecord(AnyValue record) const {
        JsonNode members = JsonNode::object();
        ForEachField(record, strategy, [&](std::string_view name, AnyValue field) { members[name] = Write(field); });
        return members;
    }

    JsonNode WriteElements(AnyValue container) const {
        const TypeInfo& type = *container.type;
        // The layout is fixed before the loop, so an empty map with text keys is still {} and an
        // empty list []. A map from 3 to "a" becomes [{"key":3,"value":"a"}].
        JsonNode elements = type.key && HasTextKeys(type) ? JsonNode::object() : JsonNode::array();
        type.each(container.address, [&](const void* key, void* address) {
            JsonNode element = Write({address, &type.element()});
            if (!key) {
                elements.push_back(std::move(element));
            } else if (elements.is_object()) {
                elements[*static_cast<const std::string*>(key)] = std::move(element);
            } else {
                elements.push_back(
                    {{"key", Write({const_cast<void*>(key), &type.key()})}, {"value", std::move(element)}});
            }
        });
        return elements;
    }
};

/// Each step answers whether the node had the right shape, and leaves its target alone when it had not.
struct JsonReader {
    FW2SerializerStrategy strategy;

    bool Read(const JsonNode& node, AnyValue target) const {
        switch (target.type->kind) {
            // The shape is tested first because `get_to` throws on a node of another type; the
            // comma then turns the finished read into true.
            case TypeKind::Bool: return node.is_boolean() && (node.get_to(*target.As<bool>()), true);
            case TypeKind::String: return node.is_string() && (node.get_to(*target.As<std::string>()), true);
            case TypeKind::Integer:
            case TypeKind::Enum: return ReadInteger(node, target);
            case TypeKind::Float: return ReadReal(node, target);
            case TypeKind::Record: return ReadRecord(node, target);
            case TypeKind::List: return ReadList(node, target);
            case TypeKind::Map: return ReadMap(node, target);
            case TypeKind::Nullable: return ReadNullable(node, target);
            default: return ReadDateTime(node, target);
        }
    }

    static bool ReadInteger(const JsonNode& node, AnyValue target) {
        if (!node.is_number()) return false;
        const TypeInfo& type = *target.type;
        // An unsigned byte has 8 value bits and a range of 0 to 255, a signed one 7 bits and -128
        // to 127. The cap of 63 keeps the shift defined and the limit within `int64_t`, even for
        // an unsigned 64-bit field.
        const size_t valueBits = std::min<size_t>(type.size * CHAR_BIT - (type.isSigned ? 1 : 0), 63);
        const auto highest = static_cast<int64_t>((uint64_t{1} << valueBits) - 1);
        const int64_t lowest = type.isSigned ? -highest - 1 : 0;
        const double rough = node;
        // For an unsigned byte, 300 becomes 255, -5 becomes 0 and 3.7 becomes 3. The comparison is
        // made in double so that a number too large for `int64_t` is caught before `get` would
        // convert it.
        type.setInteger(target.address, rough >= static_cast<double>(highest)  ? highest
                                        : rough <= static_cast<double>(lowest) ? lowest
                                                                               : node.get<int64_t>());
        return true;
    }

    // A double beyond the range of float is clamped first, because converting it directly would be
    // undefined.
    static bool ReadReal(const JsonNode& node, AnyValue target) {
        constexpr double LargestFloat = std::numeric_limits<float>::max();
        if (!node.is_number()) return false;
        if (auto* single = target.As<float>())
            *single = static_cast<float>(std::clamp<double>(node, -LargestFloat, LargestFloat));
        if (auto* wide = target.As<double>()) *wide = node;
        return true;
    }

    static bool ReadDateTime(const JsonNode& node, AnyValue target) {
        const auto time =
            node.is_string() && target.As<DateTime>() ? DateTime::Parse(node.get<std::string>()) : std::nullopt;
        if (time) *target.As<DateTime>() = time->ToLocalTime().ToUniversalTime();
        return time.has_value();
    }

    bool ReadRecord(const JsonNode& node, AnyValue record) const {
        ForEachField(record, strategy, [&](std::string_view name, AnyValue field) {
            // The result of each member's read is dropped on purpose: one misshapen member must
            // not cost the rest of the record.
            if (const auto member = node.find(name); member != node.end()) Read(*member, field);
        });
        return node.is_object();
    }

    bool ReadList(const JsonNode& node, AnyValue list) const {
        // All refusals come before the clear, so a node of the wrong shape or size leaves the old
        // elements in place.
        if (!node.is_array() || node.size() > MostElements || !list.type->add) return false;
        list.type->clear(list.address);
        for (const JsonNode& element : node) AddElement(element, list);
        return true;
    }

    // In the array layout each entry's key is read into a temporary first, and an entry without a
    // readable key is skipped. A missing "value" is passed on as null.
    bool ReadMap(const JsonNode& node, AnyValue map) const {
        const TypeInfo& type = *map.type;
        if (!(HasTextKeys(type) ? node.is_object() : node.is_array()) || node.size() > MostElements) return false;
        type.clear(map.address);
        for (const auto& [name, entry] : node.items()) {
            if (node.is_object()) {
                AddElement(entry, map, &name);
            } else if (const auto key = type.key().make();
                       entry.contains("key") && Read(entry["key"], {key.get(), &type.key()})) {
                AddElement(entry.value("value", JsonNode()), map, key.get());
            }
        }
        return true;
    }

    // Null fails the element's own read, so the element just added is cleared again; the answer is
    // still true, because null is the proper form of an empty holder.
    bool ReadNullable(const JsonNode& node, AnyValue holder) const {
        const bool isRead = AddElement(node, holder);
        if (!isRead) holder.type->clear(holder.address);
        return isRead || node.is_null();
    }

    bool AddElement(const JsonNode& node, AnyValue container, const void* key = nullptr) const {
        bool isRead = false;
        container.type->add(container.address, key, [&](void* added) {
            isRead = Read(node, {added, &container.type->element()});
        });
        return isRead;
    }
};

}  // namespace

// Bytes that are not valid UTF-8 are replaced in the output; by default the dump would throw on
// them.
std::string WriteJson(const TypeInfo& type, const void* value, FW2SerializerStrategy strategy) {
    // Reflection hands out plain addresses; the writer only reads through them.
    return JsonWriter{strategy}
        .Write({const_cast<void*>(value), &type})
        .dump(-1, ' ', false, JsonNode::error_handler_t::replace);
}

bool ReadJson(std::string_view text, const TypeInfo& type, void* value, FW2SerializerStrategy strategy) {
    // Copying a node recurses, so what is absurdly deep is dropped while parsing.
    const auto isShallow = [](int depth, JsonNode::parse_event_t, JsonNode&) { return depth <= DeepestNesting; };
    // Without exceptions, a syntax error yields a discarded node. It matches no shape, so the read
    // answers false.
    return JsonReader{strategy}.Read(JsonNode::parse(text, isShallow, false), {value, &type});
}

}  // namespace Quillbyte
