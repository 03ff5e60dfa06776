/*
 * Passes both questions on to the item's own component; without one the value is 0, yet the order
 * counts as valid.
 */
#include "level/orders/OrderValue.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(OrderValue);

int OrderValue::GetOrderValue() const {
    const auto item = GetComponent<IOrderItemValue>();
    return item ? item->GetOrderValue() : 0;
}

bool OrderValue::IsOrderValid() const {
    const auto item = GetComponent<IOrderItemValue>();
    return !item || item->IsOrderValid();
}

}  // namespace Fizzwick2
