/*
 * Turns a YAML node into a table of the class it names: the class is looked up in the registry, an
 * instance is made, its fields are filled from the node, and only then do the class's own hooks
 * run.
 */
#include "engine/assets/Table.h"

#include "engine/core/Log.h"

namespace Engine {

Asset<Table> Table::Load(const AssetEntry& entry) {
    return Make(entry.ReadNode(), {}, entry.name);
}

Asset<Table> Table::Make(Node node, std::string_view defaultType, std::string name) {
    // A class may have a field of its own called "type", when it is written in place.
    const Node& typeNode = node["type"];
    const auto* entry = typeNode.IsScalar() ? ClassRegistry<Table>::Find(typeNode.AsText()) : nullptr;
    if (entry) {
        node.Remove("type");
    } else if (entry = ClassRegistry<Table>::Find(defaultType); !entry) {
        node.Fail("this table needs a 'type:' that names a registered table class");
    }

    const std::shared_ptr<Table> table = entry->make();
    table->_assetName = std::move(name);
    table->_origin = node.Where();
    // The cast to void gives the address of the whole object, which is what `type()` describes
    // even where Table is not at its start.
    ReadValue(node, {dynamic_cast<void*>(table.get()), &entry->type()});
    try {
        table->OnLoaded();
        if (Assets::IsVerifying()) table->Check();
    } catch (const std::exception& error) {
        throw ContentError(ContentError::Describe(error, node.Where()));
    }
    return table;
}

}  // namespace Engine
