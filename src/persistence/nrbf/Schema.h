#pragma once

#include <set>

#include "engine/core/TypeInfo.h"
#include "persistence/nrbf/Document.h"

// How our types appear in an object stream. Saved files depend on every name here.

namespace Quillbyte::Nrbf {

inline constexpr std::string_view LibraryName = "Fizzwick2";

/// For a type that is written as a bare number; nothing for any other.
std::optional<PrimitiveType> PrimitiveTypeOf(const Engine::TypeInfo& type);
/// Enumerations are written as instances that hold a number of this type.
PrimitiveType IntegerTypeOf(const Engine::TypeInfo& type);

DeclaredType DeclaredTypeOf(const Engine::TypeInfo& type);
/// For a record, an enumeration, a list or a map.
Class ClassOf(const Engine::TypeInfo& type);
Class EntryClassOf(const Engine::TypeInfo& map);
Class ComparerClassOf(const Engine::TypeInfo& map);

/// A class's name without its type arguments, which writers spell in different ways.
std::string_view StemOf(std::string_view className);
/// The stems of all the classes that a value of this type can hold.
std::set<std::string, std::less<>> KnownClassesOf(const Engine::TypeInfo& type);

/// Visits a record's fields in the order of its class's members. `record` may be null.
void ForEachField(const Engine::TypeInfo& type, void* record, const std::function<void(Engine::AnyValue)>& visit);

// The members of the standard collections, by position.
enum ListMember { Items, Size };
enum MapMember { KeyValuePairs = 3 };
enum EntryMember { EntryKey, EntryValue };

/// A date-time is its ticks, with its kind in the top two bits.
inline constexpr int DateTimeKindShift = 62;

}  // namespace Quillbyte::Nrbf
