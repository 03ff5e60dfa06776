#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// A flask, a fish, a scroll, a stone or an appetizer, as a patron sees it.
class IOrderItemValue {
public:
    virtual ~IOrderItemValue() = default;
    /// Its ingredients, as the bits in Constants. 0 for an item that is nothing yet.
    virtual int GetOrderValue() const = 0;
    /// Whether it will do for a patron who takes anything.
    virtual bool IsOrderValid() const { return true; }
};

/// Marks an item that can be served, and answers for the IOrderItemValue on the same object.
class OrderValue : public Component {
public:
    int GetOrderValue() const;
    bool IsOrderValid() const;

    REFLECT(OrderValue, Component);
};

}  // namespace Fizzwick2
