#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {

struct TypeInfo;

/// Types name each other through functions, so that they can be recursive.
using TypeGetter = const TypeInfo& (*)();

struct FieldInfo {
    std::string_view name;
    TypeGetter type;
    void* (*address)(void* record);
};

struct MethodInfo {
    std::string_view name;
    TypeGetter parameter;  ///< Null for a method without one.
    /// Returns the method's routine if it is one, for the caller to start.
    Routine (*invoke)(void* record, const Node& argument);
};

struct Enumerator {
    std::string_view name;
    std::int64_t value;
};

/// A value together with its type.
struct AnyValue {
    void* address = nullptr;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return address != nullptr; }
    /// Null when it is something else.
    template <class T>
    T* As() const;
};

enum class TypeKind {
    Bool,
    Integer,
    Float,
    String,
    Enum,
    Record,     ///< Has a REFLECT list.
    List,       ///< vector, deque, array or set.
    Map,        ///< OrderedMap or a standard map.
    Nullable,   ///< optional or shared_ptr: a list of none or one.
    Reference,  ///< A Ref.
    Opaque,     ///< Anything else: assets, vectors, colours, date-times.
};

/// Describes a type at run time. Scenes, tables, animators, JSON and the save file all walk these.
/// Members that do not apply to the kind are empty.
struct TypeInfo {
    using Visitor = std::function<void(const void* key, void* element)>;
    using Filler = std::function<void(void* element)>;

    TypeKind kind = TypeKind::Opaque;
    std::string_view name;  ///< Of records and enums, without the namespace.
    const std::type_info* id = nullptr;
    std::size_t size = 0;
    std::shared_ptr<void> (*make)() = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    /// The type's own way of reading content. A record with one still reads a map field by field.
    void (*fromNode)(void* value, const Node& node) = nullptr;

    // Integers and enums.
    bool isSigned = false;
    std::int64_t (*getInteger)(const void* value) = nullptr;
    void (*setInteger)(void* value, std::int64_t number) = nullptr;
    std::vector<Enumerator> enumerators;

    // Records. The lists hold the class's own members, in the order given.
    TypeGetter base = nullptr;
    void* (*toBase)(void* record) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    // Lists, maps and nullables. Only maps have keys; an array has neither `clear` nor `add`.
    TypeGetter key = nullptr;
    TypeGetter element = nullptr;
    std::size_t (*count)(const void* container) = nullptr;
    void (*each)(void* container, const Visitor& visit) = nullptr;
    void (*clear)(void* container) = nullptr;
    void (*add)(void* container, const void* key, const Filler& fill) = nullptr;

    // References. `setTarget` refuses an object of the wrong type.
    Object* (*getTarget)(const void* reference) = nullptr;
    bool (*setTarget)(void* reference, Object* target) = nullptr;

    template <class T>
    bool Is() const {
        return *id == typeid(T);
    }

    /// A field of `record` or of its bases. A leading underscore may be left out of the name.
    AnyValue FindField(void* record, std::string_view fieldName) const;
    /// A method of the class or its bases. `record`, if given, is moved to the class that declares it.
    const MethodInfo* FindMethod(std::string_view methodName, void** record = nullptr) const;
    const Enumerator* FindEnumerator(std::string_view enumeratorName) const;
    const Enumerator* FindEnumerator(std::int64_t value) const;
};

template <class T>
T* AnyValue::As() const {
    return type && type->Is<T>() ? static_cast<T*>(address) : nullptr;
}

/// Reads content into a value; throws a ContentError that names the place of a mistake. Fields that the content leaves
/// out keep their values, and a single value where a list belongs is a list of one.
void ReadValue(const Node& node, AnyValue value);

/// While one exists, it gives meaning to the `$Name` references in the content being read.
class ReferenceResolver {
public:
    ReferenceResolver();
    ReferenceResolver(const ReferenceResolver&) = delete;
    ReferenceResolver& operator=(const ReferenceResolver&) = delete;

    /// The object that `path` names, followed by its components. Throws when there is none, or no resolver.
    static std::vector<Object*> Resolve(std::string_view path, const Node& place);

protected:
    ~ReferenceResolver();

private:
    virtual std::vector<Object*> Candidates(std::string_view path) const = 0;

    const ReferenceResolver* _outer;
};

}  // namespace Engine
