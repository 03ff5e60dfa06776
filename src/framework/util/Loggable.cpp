/*
 * Turns runtime types into the dotted names that log lines use. Print applies typeid to a
 * polymorphic object, so it names the most derived class.
 */
#include "framework/util/Loggable.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/core/demangle.hpp>

#include "engine/core/Log.h"

namespace Quillbyte {

std::string FullTypeName(std::type_index type) {
    return boost::replace_all_copy(boost::core::demangle(type.name()), "::", ".");
}

std::string ShortTypeName(std::type_index type) {
    const std::string name = FullTypeName(type);
    // Without a dot rfind gives npos, and adding 1 wraps it to 0, so the whole name is returned.
    return name.substr(name.rfind('.') + 1);
}

void ILoggable::Print(std::string_view message) const {
    Engine::Log::Info("{} - {}", FullTypeName(typeid(*this)), message);
}

void ILoggable::Print(std::string_view message, std::string_view source) const {
    Engine::Log::Info("{}({}): {}", FullTypeName(typeid(*this)), source, message);
}

}  // namespace Quillbyte
