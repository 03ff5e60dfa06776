/*
 * Builds a TypeInfo table for a C++ type, so that code holding only a void pointer can fill, walk
 * and call into a value. The macros leave behind functions that the templates in Detail find
 * through a null pointer of the right type. TypeOf makes the table on first use: Describe lets
 * DescribeShape choose a case from the type's traits, and that case stores lambdas which cast the
 * pointer back. Those casts are unchecked, so a pointer must be to exactly the type of the table
 * it is used with.
 */
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

/// Inside a class, at any access level: its reflected base, then up to 52 of its own fields and methods. A listed
/// method has no overloads and at most one parameter.
#define REFLECT(Class, Base, ...)                          \
    BOOST_DESCRIBE_CLASS(Class, (), (__VA_ARGS__), (), ()) \
    friend constexpr auto ReflectionOf(Class**) {          \
        return ::Engine::Detail::Reflection<Base>{#Class}; \
    }

/// The same for a class without a reflected base.
#define REFLECT_RECORD(Class, ...) REFLECT(Class, void, __VA_ARGS__)

/// After an enum, at namespace scope: its members.
#define REFLECT_ENUM(Enum, ...)                                                          \
    [[maybe_unused]] inline auto EnumeratorsOf(Enum*) {                                  \
        using enum Enum;                                                                 \
        return ::Engine::Detail::DescribeEnum<Enum>(#Enum, #__VA_ARGS__, {__VA_ARGS__}); \
    }

namespace Engine {

/// Loaded content, shared by everything that uses it. Content refers to one by its name.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Defined in Assets.h.
template <class T>
Asset<T> ReadAsset(const Node& node);

template <class T>
const TypeInfo& TypeOf();

// Asks with a T** because a pointer to a derived class converts to one to its base, but a pointer
// to pointer does not. A class without its own REFLECT therefore does not pass for its reflected
// base.
template <class T>
concept Reflected = requires(T** type) { ReflectionOf(type); };

template <class T>
void ReadInto(const Node& node, T& value) {
    ReadValue(node, {&value, &TypeOf<T>()});
}

// T needs a default constructor; the value starts out value-initialised, so plain numbers begin at
// zero.
template <class T>
T Read(const Node& node) {
    T value{};
    ReadInto(node, value);
    return value;
}

/// The member's name, or its number if it has none.
template <class Enum>
std::string EnumName(Enum value) {
    const Enumerator* found = TypeOf<Enum>().FindEnumerator(static_cast<std::int64_t>(value));
    return found ? std::string(found->name) : std::to_string(static_cast<std::int64_t>(value));
}

// Gives nothing for a name that is not listed, so callers must handle the empty result.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const Enumerator* found = TypeOf<Enum>().FindEnumerator(name);
    return found ? std::optional(static_cast<Enum>(found->value)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const Enumerator& enumerator : TypeOf<Enum>().enumerators)
        values.push_back(static_cast<Enum>(enumerator.value));
    return values;
}

namespace Detail {

// Carries the base as a type and the name as a value, so that one constexpr call to ReflectionOf
// yields both.
template <class BaseClass>
struct Reflection {
    using Base = BaseClass;
    std::string_view name;
};

std::vector<Enumerator> NameEnumerators(std::string_view names, const std::vector<std::int64_t>& values);

// The names arrive as the macro's argument text in a single string, such as "Red, Green", next to
// the members' values. DescribeInteger unpacks the pair by position, so its order matters.
template <class Enum>
auto DescribeEnum(std::string_view name, std::string_view names, std::initializer_list<Enum> members) {
    std::vector<std::int64_t> values;
    for (const Enum member : members) values.push_back(static_cast<std::int64_t>(member));
    return std::pair(name, NameEnumerators(names, values));
}

template <class T, template <class...> class Template>
constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

template <class T>
T& Cast(void* value) {
    return *static_cast<T*>(value);
}
template <class T>
const T& Cast(const void* value) {
    return *static_cast<const T*>(value);
}

// Finds the bare type of a method's parameter, or void if it has none.
template <class Result, class Class, class... Parameters>
auto ParameterOf(Result (Class::*)(Parameters...)) {
    static_assert(sizeof...(Parameters) <= 1, "A listed method takes at most one parameter");
    // The void at the end is the fallback: a const std::string& parameter gives the tuple
    // (std::string, void), whose first element is std::string, while no parameter leaves just
    // (void). The type_identity is there because a function cannot return a void value to deduce
    // from.
    return std::type_identity<std::tuple_element_t<0, std::tuple<std::remove_cvref_t<Parameters>..., void>>>{};
}
template <class Result, class Class, class... Parameters>
auto ParameterOf(Result (Class::*)(Parameters...) const) {
    // Only the signature matters, so a null pointer without the const is enough.
    return ParameterOf(static_cast<Result (Class::*)(Parameters...)>(nullptr));
}

// A method that returns a Routine hands it on to the caller. Any other runs here to its end, its
// result is discarded, and the caller gets an empty Routine.
template <class T, class Member, class... Args>
Routine CallMethod(void* record, Args... args) {
    if constexpr (std::is_same_v<decltype((Cast<T>(record).*Member::pointer)(args...)), Routine>) {
        return (Cast<T>(record).*Member::pointer)(args...);
    } else {
        (void)(Cast<T>(record).*Member::pointer)(args...);
        return {};
    }
}

template <class T, class Member>
MethodInfo DescribeMethod() {
    using Parameter = typename decltype(ParameterOf(Member::pointer))::type;
    if constexpr (std::is_void_v<Parameter>) {
        // The null parameter type marks a method without a parameter; the node it is called with
        // is ignored.
        return {Member::name, nullptr, [](void* record, const Node&) { return CallMethod<T, Member>(record); }};
    } else {
        // The argument is read into a temporary value of the bare type first, so a method taking a
        // const reference sees it only during the call, unless it copies it.
        return {Member::name, &TypeOf<Parameter>,
                [](void* record, const Node& node) { return CallMethod<T, Member>(record, Read<Parameter>(node)); }};
    }
}

template <class T, class Member>
FieldInfo DescribeField() {
    using Field = std::remove_cvref_t<decltype(std::declval<T&>().*Member::pointer)>;
    return {Member::name, &TypeOf<Field>, [](void* record) -> void* { return &(Cast<T>(record).*Member::pointer); }};
}

// The two lists are passed only so that their element types can be deduced; they hold no data.
template <class T, template <class...> class List, class... Fields, class... Methods>
void DescribeMembers(TypeInfo& type, List<Fields...>, List<Methods...>) {
    type.fields = {DescribeField<T, Fields>()...};
    type.methods = {DescribeMethod<T, Methods>()...};
}

template <class T>
void DescribeRecord(TypeInfo& type) {
    using namespace boost::describe;
    // The null pointer only selects the overload and is never followed.
    constexpr auto reflection = ReflectionOf(static_cast<T**>(nullptr));
    using Base = typename decltype(reflection)::Base;
    type.kind = TypeKind::Record;
    type.name = reflection.name;
    // REFLECT lists every member as public to Boost, so mod_public finds private ones too.
    // Inherited members are left out here and are reached through base and toBase.
    DescribeMembers<T>(type, describe_members<T, mod_public>{}, describe_members<T, mod_public | mod_function>{});
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>);
        type.base = &TypeOf<Base>;
        // The cast may move the address, as when Base is not the first of several bases, so a
        // record pointer must pass through here before it is used with the base's table.
        type.toBase = [](void* record) -> void* { return static_cast<Base*>(&Cast<T>(record)); };
    }
}

template <class T>
void DescribeInteger(TypeInfo& type) {
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    type.kind = std::is_enum_v<T> ? TypeKind::Enum : TypeKind::Integer;
    type.isSigned = std::is_signed_v<Number>;
    type.getInteger = [](const void* value) { return static_cast<std::int64_t>(Cast<T>(value)); };
    // The cast keeps only the bits that fit: 300 stored in a std::uint8_t becomes 44. A caller
    // that cares must compare with size and isSigned first.
    type.setInteger = [](void* value, std::int64_t number) { Cast<T>(value) = static_cast<T>(number); };
    if constexpr (std::is_enum_v<T>) {
        static_assert(
            requires(T* named) { EnumeratorsOf(named); }, "This enum needs a REFLECT_ENUM");
        std::tie(type.name, type.enumerators) = EnumeratorsOf(static_cast<T*>(nullptr));
    }
}

// Serves whatever has a value_type and begin, such as vectors, sets and arrays. The visitor gets a
// null key for each element.
template <class T>
void DescribeList(TypeInfo& type) {
    using Element = typename T::value_type;
    type.kind = TypeKind::List;
    type.element = &TypeOf<Element>;
    type.count = [](const void* list) { return Cast<T>(list).size(); };
    type.each = [](void* list, const TypeInfo::Visitor& visit) {
        // Binding to const also serves sets, and the packed bits of vector<bool>.
        for (const Element& element : Cast<T>(list)) visit(nullptr, const_cast<Element*>(&element));
    };
    // A container of fixed size, such as std::array, has no clear and so gets neither clear nor
    // add.
    if constexpr (requires(T list) { list.clear(); }) {
        type.clear = [](void* list) { Cast<T>(list).clear(); };
        type.add = [](void* list, const void*, const TypeInfo::Filler& fill) {
            // The element is filled outside the container and then moved in, because a set's
            // elements are const and those of vector<bool> have no address. If fill throws, the
            // list is unchanged. A set drops an element it already holds.
            Element element{};
            fill(&element);
            Cast<T>(list).insert(Cast<T>(list).end(), std::move(element));
        };
    }
}

// Serves the standard maps and OrderedMap alike, as both name a mapped_type and offer operator[].
template <class T>
void DescribeMap(TypeInfo& type) {
    using Key = typename T::key_type;
    type.kind = TypeKind::Map;
    type.key = &TypeOf<Key>;
    type.element = &TypeOf<typename T::mapped_type>;
    type.count = [](const void* map) { return Cast<T>(map).size(); };
    type.each = [](void* map, const TypeInfo::Visitor& visit) {
        for (auto& entry : Cast<T>(map)) visit(&entry.first, &entry.second);
    };
    type.clear = [](void* map) { Cast<T>(map).clear(); };
    // The entry is created before it is filled in place. A key that is already there has its
    // present value filled again instead of getting a second entry.
    type.add = [](void* map, const void* key, const TypeInfo::Filler& fill) { fill(&Cast<T>(map)[Cast<Key>(key)]); };
}

// Treats an optional or a shared_ptr as a list of at most one element.
template <class T>
void DescribeNullable(TypeInfo& type) {
    using Element = std::remove_reference_t<decltype(*std::declval<T&>())>;
    type.kind = TypeKind::Nullable;
    type.element = &TypeOf<Element>;
    type.count = [](const void* holder) -> std::size_t { return Cast<T>(holder) ? 1 : 0; };
    type.each = [](void* holder, const TypeInfo::Visitor& visit) {
        if (Cast<T>(holder)) visit(nullptr, &*Cast<T>(holder));
    };
    type.clear = [](void* holder) { Cast<T>(holder).reset(); };
    // Puts a new element in place of an old one. With a shared_ptr, other holders of the old
    // element keep it unchanged.
    type.add = [](void* holder, const void*, const TypeInfo::Filler& fill) {
        if constexpr (IsInstanceOf<T, std::optional>) {
            fill(&Cast<T>(holder).emplace());
        } else {
            fill((Cast<T>(holder) = std::make_shared<Element>()).get());
        }
    };
}

template <class Target>
void DescribeReference(TypeInfo& type, std::type_identity<Ref<Target>>) {
    type.kind = TypeKind::Reference;
    // Target may be an interface unrelated to Object, so the cast looks for the Object in the
    // complete object behind it. A null reference gives null.
    type.getTarget = [](const void* ref) { return dynamic_cast<Object*>(Cast<Ref<Target>>(ref).Get()); };
    // Returns false and leaves the reference as it was when the object is null or is no Target.
    type.setTarget = [](void* ref, Object* object) {
        auto* target = dynamic_cast<Target*>(object);
        // The life comes from the object, as an interface has none of its own.
        if (target) Cast<Ref<Target>>(ref) = {target, object->Life()};
        return target != nullptr;
    };
}

// Picks the first case that fits, so the order matters: bool is also an integral type, a string
// also looks like a list, and so does a map. Each must be tested before the wider case.
template <class T>
void DescribeShape(TypeInfo& type) {
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = TypeKind::Bool;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        DescribeInteger<T>(type);
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = TypeKind::Float;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = TypeKind::String;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        type.fromNode = [](void* value, const Node& node) { Cast<T>(value) = ReadVec2(node); };
    } else if constexpr (std::is_same_v<T, Node>) {
        type.fromNode = [](void* value, const Node& node) { Cast<T>(value) = node; };
    } else if constexpr (Reflected<T>) {
        DescribeRecord<T>(type);
    } else if constexpr (IsInstanceOf<T, Ref>) {
        DescribeReference(type, std::type_identity<T>{});
    } else if constexpr (requires {
                             requires IsInstanceOf<T, std::shared_ptr> && std::is_const_v<typename T::element_type>;
                         }) {
        using Content = std::remove_const_t<typename T::element_type>;
        // A shared_ptr to const is an Asset and is looked up through ReadAsset; one to a mutable
        // type falls to the next case and owns its element.
        type.fromNode = [](void* value, const Node& node) { Cast<T>(value) = ReadAsset<Content>(node); };
    } else if constexpr (IsInstanceOf<T, std::shared_ptr> || IsInstanceOf<T, std::optional>) {
        DescribeNullable<T>(type);
    } else if constexpr (requires { typename T::mapped_type; }) {
        DescribeMap<T>(type);
    } else if constexpr (requires(T list, typename T::value_type) { list.begin(); }) {
        DescribeList<T>(type);
    }
}

// Fills in the shape first, then adds what depends on the type's own abilities.
template <class T>
TypeInfo Describe() {
    TypeInfo type{.id = &typeid(T), .size = sizeof(T)};
    DescribeShape<T>(type);
    // Types derived from Object get neither make nor assign.
    if constexpr (!std::is_base_of_v<Object, T>) {
        if constexpr (std::is_default_constructible_v<T>) {
            // The shared_ptr is made from a T*, so it remembers to delete a T even though it is
            // kept as void.
            type.make = [] { return std::shared_ptr<void>(new T()); };
        }
        if constexpr (std::is_copy_assignable_v<T>) {
            type.assign = [](void* to, const void* from) { Cast<T>(to) = Cast<T>(from); };
        }
    }
    // Comes after DescribeShape so that a type's own static FromNode replaces a reader set there.
    // It must return exactly T.
    if constexpr (requires(const Node& node) {
                      { T::FromNode(node) } -> std::same_as<T>;
                  }) {
        type.fromNode = [](void* value, const Node& node) { Cast<T>(value) = T::FromNode(node); };
    }
    return type;
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    // Describe stores the addresses of other TypeOf functions without calling them. A class that
    // holds a list of itself therefore does not enter this initialiser again while it is still
    // running.
    static const TypeInfo type = Detail::Describe<T>();
    return type;
}

}  // namespace Engine
