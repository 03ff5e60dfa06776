#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Reflect.h"

// JSON for any reflected value, in the form that the backend keeps. A record is an object of its fields under their
// declared names, an enumeration is its number, a map with text keys is an object and any other map an array of
// {"key": ..., "value": ...}. The text is compact.

namespace Quillbyte {

/// Which fields of a record travel. The backend's copy of a save leaves out what a record inherits.
enum class FW2SerializerStrategy { DeclaredFields, InheritedFieldsToo };

std::string WriteJson(const Engine::TypeInfo& type, const void* value, FW2SerializerStrategy strategy);
bool ReadJson(std::string_view text, const Engine::TypeInfo& type, void* value, FW2SerializerStrategy strategy);

template <class T>
std::string ToJson(const T& value, FW2SerializerStrategy strategy = FW2SerializerStrategy::DeclaredFields) {
    return WriteJson(Engine::TypeOf<T>(), &value, strategy);
}

/// Nothing when the text is not JSON or, as a whole, has the wrong shape for a `T`. Inside it, a member that is
/// missing, null or of the wrong shape keeps its initial value, an unknown one is ignored, and a number is limited to
/// its field.
template <class T>
std::optional<T> FromJson(std::string_view text,
                          FW2SerializerStrategy strategy = FW2SerializerStrategy::DeclaredFields) {
    std::optional<T> value(std::in_place);
    if (!ReadJson(text, Engine::TypeOf<T>(), &*value, strategy)) value.reset();
    return value;
}

}  // namespace Quillbyte
