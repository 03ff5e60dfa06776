#pragma once

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/ClassRegistry.h"

/// In the class's source file, inside its namespace: lets content name the table class in its `type:`.
#define REGISTER_TABLE(Class) \
    [[maybe_unused]] static const bool Class##IsRegistered = ::Engine::ClassRegistry<::Engine::Table>::Register<Class>()

namespace Engine {

/// An asset that is authored as YAML and read into the listed fields of its class. It is named by its path below its
/// kind's folder: content/tables/venues/davezize.yaml is "venues/davezize".
class Table {
public:
    static constexpr std::string_view Kind = "tables";
    /// Tables are the game's rules, which it cannot be played without.
    static constexpr bool IsVital = true;

    virtual ~Table() = default;

    static Asset<Table> Load(const AssetEntry& entry);

    /// A table written in place, where `type:` may be left out.
    template <class T>
    static Asset<T> FromContent(const Node& node) {
        const std::string_view type = ReflectionOf(static_cast<T**>(nullptr)).name;
        Asset<T> table = std::dynamic_pointer_cast<const T>(Make(node, type, {}));
        if (!table) node.Fail(fmt::format("expected a table of type {}", type));
        return table;
    }

    /// Empty for a table written in place.
    const std::string& AssetName() const { return _assetName; }
    const Origin& Where() const { return _origin; }

protected:
    /// Runs once the fields are read: the place to build lookups.
    virtual void OnLoaded() {}
    /// Runs in the bake only, after OnLoaded. State the rules with `Require`.
    virtual void Check() const {}

private:
    static Asset<Table> Make(Node node, std::string_view defaultType, std::string name);

    std::string _assetName;
    Origin _origin;

    REFLECT_RECORD(Table);
};

}  // namespace Engine
