/*
 * Turns product definitions into store requests and finds what a product grants.
 */
#include "commerce/store/ProductTables.h"

#include <algorithm>

namespace Quillbyte {

REGISTER_TABLE(ProductDefinitionList);

Platform::ProductRequest ProductDefinition::ToRequest() const {
    Platform::ProductRequest request{id, type};
    for (const StoreProductDefinition& store : storeIds) {
        // Stores are keyed by enum name, with one exception filed under "Undefined". A later entry
        // with the same key replaces the earlier one.
        request.idByStore[store.type == StoreType::XiaoMi ? "Undefined" : EnumName(store.type)] = store.id;
    }
    return request;
}

}  // namespace Quillbyte

namespace Fizzwick2 {

REGISTER_TABLE(InAppList);

const InAppData* InAppList::GetInAppDataForID(const std::string& productID) const {
    // Searching from the back makes the last duplicate win. The pointer refers into items and
    // holds only while that list is unchanged.
    const auto item = std::ranges::find(items.rbegin(), items.rend(), productID, &InAppData::id);
    return item == items.rend() ? nullptr : &*item;
}

}  // namespace Fizzwick2
