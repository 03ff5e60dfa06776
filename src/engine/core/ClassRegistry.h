/*
 * Maps a class's reflected name and its C++ type to a type getter and a factory, with a separate
 * registry for each `Base`. Registration fills both maps, and `Find` then looks in one of them.
 */
#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Reflect.h"

namespace Engine {

/// The classes derived from `Base` that content can name. Each registers itself from its own source file.
template <class Base>
class ClassRegistry {
public:
    struct Entry {
        TypeGetter type;
        std::unique_ptr<Base> (*make)();
    };

    template <class T>
    static bool Register() {
        const Entry entry{&TypeOf<T>, []() -> std::unique_ptr<Base> { return std::make_unique<T>(); }};
        // The key is only a view, so the name's characters must outlive the registry. Registering
        // a name again replaces its entry.
        Self()._byName[ReflectionOf(static_cast<T**>(nullptr)).name] = entry;
        Self()._byType[typeid(T)] = entry;
        return true;
    }

    static const Entry* Find(std::string_view name) { return Lookup(Self()._byName, name); }
    static const Entry* Find(const std::type_info& type) { return Lookup(Self()._byType, type); }

private:
    static ClassRegistry& Self() {
        // Built on first use, so registering from another file's static initializer works in
        // whatever order those run.
        static ClassRegistry registry;
        return registry;
    }

    template <class Map>
    static const Entry* Lookup(const Map& map, const typename Map::key_type& key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }

    std::unordered_map<std::string_view, Entry> _byName;
    std::unordered_map<std::type_index, Entry> _byType;
};

}  // namespace Engine
