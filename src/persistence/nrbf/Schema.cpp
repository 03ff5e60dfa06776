/*
 * Translates the engine's run-time type descriptions into the class names, member lists and
 * declared types of a .NET binary object stream. Names are built recursively: the name of a list
 * or map embeds those of its arguments, while a record or enumeration takes its prefix from a
 * table of exceptions. Complete class descriptions are for writing values; a separate walk over a
 * type's whole graph gathers only name stems. Nothing is remembered between calls except that
 * constant table.
 */
#include "persistence/nrbf/Schema.h"

#include <map>

#include <fmt/core.h>

#include "engine/core/DateTime.h"

namespace Quillbyte::Nrbf {
namespace {

using Engine::TypeInfo;
using Engine::TypeKind;

constexpr std::string_view SystemLibraryName = "mscorlib";
constexpr std::string_view Collections = "System.Collections.Generic.";

struct SavedClass {
    std::string_view prefix = "Fizzwick2.";
    bool isValueType = false;
};

/// Lists the classes that are not reference types in the game's root namespace.
SavedClass SavedClassOf(const TypeInfo& type) {
    // A type that is not listed gets the defaults of SavedClass: the root prefix and no value
    // type. DQValue is here only for its flag, since its prefix equals the default. The flag
    // decides whether the writer puts an instance inline or refers to it by id.
    static const std::map<std::string_view, SavedClass> exceptions{
        {"ChestRewardQueueItem", {"Fizzwick2.Chests.", true}},
        {"ChestRewardType", {"Fizzwick2.Chests."}},
        {"ChestType", {"Fizzwick2.Chests."}},
        {"DQValue", {"Fizzwick2.", true}},
        {"DailyStats", {"Fizzwick2.DailyQuests."}},
        {"EncryptedInt", {"Quillbyte.Util."}},
        {"GameStats", {""}},
        {"LevelExpInfo", {"Fizzwick2.Data.", true}},
        {"OverallStats", {"Fizzwick2.Statistics."}},
        {"PlayFabData", {"Quillbyte.PlayFab."}},
        {"PlayFabLeaderboardEntry", {"Quillbyte.PlayFab."}},
        {"SaveData", {"Quillbyte.Fragments.IO."}},
        {"VenueStats", {"Fizzwick2.Statistics."}},
    };
    const auto found = exceptions.find(type.name);
    return found != exceptions.end() ? found->second : SavedClass{};
}

std::string_view PrimitiveName(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
        case Boolean: return "Boolean";
        case Byte: return "Byte";
        case SByte: return "SByte";
        case Int16: return "Int16";
        case UInt16: return "UInt16";
        case Int32: return "Int32";
        case UInt32: return "UInt32";
        case Int64: return "Int64";
        case UInt64: return "UInt64";
        case Single: return "Single";
        case Double: return "Double";
        case TimeSpan: return "TimeSpan";
        case DateTime: return "DateTime";
    }
    return "Object";
}

// Strips one level only. NameOf throws for a nullable type, so callers unwrap before they ask for
// a name.
const TypeInfo& WithoutNullable(const TypeInfo& type) {
    return type.kind == TypeKind::Nullable ? type.element() : type;
}

bool IsOurs(const TypeInfo& type) {
    return type.kind == TypeKind::Record || type.kind == TypeKind::Enum;
}

std::string NameOf(const TypeInfo& type);

/// The name of a generic standard class, such as "System.Collections.Generic.List`1[[System.Int32, mscorlib]]".
std::string GenericName(std::string_view stem, std::initializer_list<Engine::TypeGetter> arguments) {
    // For a list of 32-bit integers this starts as "System.Collections.Generic.List`1[", where 1
    // is the number of arguments. The loop appends "[System.Int32, mscorlib]," and the last comma
    // then becomes the closing bracket. There must be at least one argument, or the opening
    // bracket would be overwritten instead.
    std::string name = fmt::format("{}{}`{}[", Collections, stem, arguments.size());
    for (const Engine::TypeGetter getter : arguments) {
        const TypeInfo& argument = WithoutNullable(getter());
        name += fmt::format("[{}, {}],", NameOf(argument), IsOurs(argument) ? LibraryName : SystemLibraryName);
    }
    name.back() = ']';
    return name;
}

std::string NameOf(const TypeInfo& type) {
    // Numbers, booleans and date-times are named first. An enumeration is not a primitive here, so
    // it goes on to the next test and gets its own class name. A list whose type has no `add`
    // function falls through to the exception.
    if (const auto primitive = PrimitiveTypeOf(type)) return fmt::format("System.{}", PrimitiveName(*primitive));
    if (IsOurs(type)) return fmt::format("{}{}", SavedClassOf(type).prefix, type.name);
    if (type.kind == TypeKind::String) return "System.String";
    if (type.kind == TypeKind::List && type.add) return GenericName("List", {type.element});
    if (type.kind == TypeKind::Map) return GenericName("Dictionary", {type.key, type.element});
    throw std::logic_error(fmt::format("A {} cannot be saved", type.id->name()));
}

DeclaredType ArrayOf(DeclaredType element) {
    // Arrays of primitives, strings and plain objects have kinds of their own. Any other element
    // keeps its kind and gets "[]" after its class name, so a record stays a Class and a map entry
    // stays a SystemClass.
    if (element.kind == BinaryType::Primitive) return {BinaryType::PrimitiveArray, element.primitive};
    if (element.kind == BinaryType::String) return {BinaryType::StringArray};
    if (element.kind == BinaryType::Object) return {BinaryType::ObjectArray};
    element.className += "[]";
    return element;
}

DeclaredType SystemClass(std::string name) {
    return {.kind = BinaryType::SystemClass, .className = std::move(name)};
}

std::vector<Member> MembersOf(const TypeInfo& type) {
    // The order of the members is a contract: the serializer supplies values by position, and the
    // writer pairs each value with the member at the same index. A change here needs the same
    // change where the values are collected.
    const DeclaredType int32{BinaryType::Primitive, PrimitiveType::Int32};
    if (type.kind == TypeKind::Enum) return {{"value__", {BinaryType::Primitive, IntegerTypeOf(type)}}};
    if (type.kind == TypeKind::List)
        return {{"_items", ArrayOf(DeclaredTypeOf(type.element()))}, {"_size", int32}, {"_version", int32}};
    if (type.kind == TypeKind::Map)
        return {{"Version", int32},
                {"Comparer", SystemClass(ComparerClassOf(type).name)},
                {"HashSize", int32},
                {"KeyValuePairs", ArrayOf(SystemClass(EntryClassOf(type).name))}};
    std::vector<Member> members;
    // Walks from the type itself up through its bases. Inherited fields carry the name of the
    // class that declares them, so a field `x` of a base `B` is saved as "B+x" and cannot clash
    // with an `x` of the derived type.
    for (const TypeInfo* owner = &type; owner; owner = owner->base ? &owner->base() : nullptr) {
        const std::string prefix = owner == &type ? "" : fmt::format("{}+", owner->name);
        for (const auto& field : owner->fields)
            members.push_back({prefix + std::string(field.name), DeclaredTypeOf(field.type())});
    }
    return members;
}

void CollectClasses(const TypeInfo& type, std::set<const TypeInfo*>& seen, std::set<std::string, std::less<>>& stems) {
    // Stops at a type that was visited before, which also ends the recursion for types that
    // contain themselves.
    if (!seen.insert(&type).second) return;
    if (IsOurs(type) || type.kind == TypeKind::List || type.kind == TypeKind::Map) stems.emplace(StemOf(NameOf(type)));
    // The entry and comparer classes have no TypeInfo of their own, so the walk would not come
    // across them.
    if (type.kind == TypeKind::Map)
        for (const Class& part : {EntryClassOf(type), ComparerClassOf(type)}) stems.emplace(StemOf(part.name));
    if (type.key) CollectClasses(type.key(), seen, stems);
    if (type.element) CollectClasses(type.element(), seen, stems);
    // Only the types matter here, so there is no record and the visited addresses are null.
    ForEachField(type, nullptr, [&](Engine::AnyValue field) { CollectClasses(*field.type, seen, stems); });
}

}  // namespace

// The size is in bytes. An unsigned type of size 2 gives UInt16, and any size other than 1, 2 or 4
// is treated as 8.
PrimitiveType IntegerTypeOf(const TypeInfo& type) {
    using enum PrimitiveType;
    switch (type.size) {
        case 1: return type.isSigned ? SByte : Byte;
        case 2: return type.isSigned ? Int16 : UInt16;
        case 4: return type.isSigned ? Int32 : UInt32;
        default: return type.isSigned ? Int64 : UInt64;
    }
}

std::optional<PrimitiveType> PrimitiveTypeOf(const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::Bool: return PrimitiveType::Boolean;
        case TypeKind::Integer: return IntegerTypeOf(type);
        case TypeKind::Float: return type.size == sizeof(float) ? PrimitiveType::Single : PrimitiveType::Double;
        case TypeKind::Opaque:
            // Of the opaque types, only the date-time has a primitive form.
            return type.Is<Engine::DateTime>() ? std::optional(PrimitiveType::DateTime) : std::nullopt;
        default: return std::nullopt;
    }
}

DeclaredType DeclaredTypeOf(const TypeInfo& type) {
    if (const auto primitive = PrimitiveTypeOf(type)) return {BinaryType::Primitive, *primitive};
    const TypeInfo& held = WithoutNullable(type);
    // A nullable number is declared as Object, because a primitive member has no way to hold null.
    // The writer then puts the number's own type in front of its bytes.
    if (PrimitiveTypeOf(held)) return {BinaryType::Object};
    if (held.kind == TypeKind::String) return {BinaryType::String};
    return {.kind = IsOurs(held) ? BinaryType::Class : BinaryType::SystemClass, .className = NameOf(held)};
}

Class ClassOf(const TypeInfo& type) {
    return {.name = NameOf(type),
            .isSystem = !IsOurs(type),
            .isValueType = type.kind == TypeKind::Enum || SavedClassOf(type).isValueType,
            .members = MembersOf(type)};
}

// Entries are value types, so the writer places them inside the array instead of giving each a
// reference.
Class EntryClassOf(const TypeInfo& map) {
    return {.name = GenericName("KeyValuePair", {map.key, map.element}),
            .isSystem = true,
            .isValueType = true,
            .members = {{"key", DeclaredTypeOf(map.key())}, {"value", DeclaredTypeOf(map.element())}}};
}

Class ComparerClassOf(const TypeInfo& map) {
    // The comparer depends on the key: a map with 16-bit unsigned keys gets
    // "GenericEqualityComparer`1[[System.UInt16, mscorlib]]" after the collections prefix. It has
    // no members, so its instances carry no values.
    const bool isEnum = map.key().kind == TypeKind::Enum;
    return {.name = GenericName(isEnum ? "ObjectEqualityComparer" : "GenericEqualityComparer", {map.key}),
            .isSystem = true};
}

std::string_view StemOf(std::string_view className) {
    // "System.Collections.Generic.List`1[[System.Int32, mscorlib]]" becomes
    // "System.Collections.Generic.List`1". Without a bracket, `find` gives npos and the whole name
    // is kept.
    return className.substr(0, className.find('['));
}

std::set<std::string, std::less<>> KnownClassesOf(const TypeInfo& type) {
    std::set<const TypeInfo*> seen;
    std::set<std::string, std::less<>> stems;
    CollectClasses(type, seen, stems);
    return stems;
}

void ForEachField(const TypeInfo& type, void* record, const std::function<void(Engine::AnyValue)>& visit) {
    // A type's own fields come before those of its base, as in MembersOf. The address is converted
    // at each step up, because a base may lie at another offset within the object.
    for (const auto& field : type.fields) visit({record ? field.address(record) : nullptr, &field.type()});
    if (type.base) ForEachField(type.base(), record ? type.toBase(record) : nullptr, visit);
}

}  // namespace Quillbyte::Nrbf
