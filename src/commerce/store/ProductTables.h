#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "framework/Prelude.h"
#include "framework/config/StoreType.h"
#include "gamedata/common/Resources.h"
#include "platform/Store.h"

namespace Quillbyte {

/// A product's id in one store.
struct StoreProductDefinition {
    std::string id;
    StoreType type = StoreType::GooglePlay;

    REFLECT_RECORD(StoreProductDefinition, id, type);
};

struct ProductDefinition {
    std::string id;
    Platform::ProductType type = Platform::ProductType::Consumable;
    std::vector<StoreProductDefinition> storeIds;

    Platform::ProductRequest ToRequest() const;

    REFLECT_RECORD(ProductDefinition, id, type, storeIds);
};

/// The products that the game asks the store for.
struct ProductDefinitionList : Table {
    std::vector<ProductDefinition> productList;

    REFLECT(ProductDefinitionList, Table, productList);
};

}  // namespace Quillbyte

namespace Fizzwick2 {

struct InAppData {
    std::string id;
    /// Only the gems are credited.
    ResourceValues resources;
    int inappWeight = 0;

    REFLECT_RECORD(InAppData, id, resources, inappWeight);
};

/// What each product grants.
struct InAppList : Table {
    std::vector<InAppData> items;

    /// The last entry with that id, or null.
    const InAppData* GetInAppDataForID(const std::string& productID) const;

    REFLECT(InAppList, Table, items);
};

}  // namespace Fizzwick2
