#pragma once

#include <string>

#include "platform/Store.h"

namespace Fizzwick2 {

/// The gems of a new purchase were credited.
struct DidPurchaseSuccess {
    std::string productID;
};

struct DidPurchaseFail {
    std::string resultKey;  ///< The term of the message.
    bool purchaseError = true;
    Platform::PurchaseFailureReason failReason = Platform::PurchaseFailureReason::Unknown;
};

/// The store has replayed a payment of an earlier run.
struct DidRestoreSuccess {
    bool isSuccessful = false;
    bool isSingular = false;
};

}  // namespace Fizzwick2
