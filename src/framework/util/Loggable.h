#pragma once

#include <string>
#include <string_view>
#include <typeindex>

namespace Quillbyte {

/// A class's name with its namespace, as log lines write it: "Quillbyte.InputManager".
std::string FullTypeName(std::type_index type);
/// The same without the namespace.
std::string ShortTypeName(std::type_index type);

/// Gives a class log lines that begin with its name.
class ILoggable {
public:
    virtual ~ILoggable() = default;

    void Print(std::string_view message) const;
    void Print(std::string_view message, std::string_view source) const;
};

}  // namespace Quillbyte
