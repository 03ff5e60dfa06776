#pragma once

#include <string>
#include <string_view>

#include "engine/core/Reflect.h"
#include "persistence/nrbf/Document.h"

// Reflected values as object streams. A record becomes a class of its fields, its own first and then the inherited ones
// as "Base+field"; lists and maps take the layout of the format's standard collections.

namespace Quillbyte::Nrbf {

/// The stream is well formed, but its root is not of the type that was asked for.
class WrongRootError : public FormatError {
public:
    using FormatError::FormatError;
};

/// The value is a record, a list, a map or a text.
std::string Serialize(const Engine::TypeInfo& type, const void* value);

/// Reads into a newly made value, whose members stay as they are where the stream has null or nothing. Only the classes
/// that `type` can hold are accepted. Throws `FormatError`, and then leaves the value half read.
void Deserialize(std::string_view stream, const Engine::TypeInfo& type, void* value);

template <class T>
std::string Serialize(const T& value) {
    return Serialize(Engine::TypeOf<T>(), &value);
}

template <class T>
void Deserialize(std::string_view stream, T& value) {
    Deserialize(stream, Engine::TypeOf<T>(), &value);
}

}  // namespace Quillbyte::Nrbf
