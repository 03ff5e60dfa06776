#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace Platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
REFLECT_ENUM(ProductType, Consumable, NonConsumable, Subscription);

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// A product that the game wants to sell.
struct ProductRequest {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> idByStore;
};

/// A product as the store sells it to this player.
struct Product {
    std::string id;
    bool availableToPurchase = false;
    std::string localizedTitle;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

/// A payment. The store reports it again at every start until it is acknowledged.
struct Transaction {
    std::string id;
    Product product;
    std::string receipt;
    bool isReplay = false;
};

/// The in-app store.
class IStore {
public:
    /// Hears the store's answers, on a later frame.
    struct Listener {
        std::function<void(const std::vector<Product>&)> initialized;
        std::function<void(const std::string& reason)> initializeFailed;
        std::function<void(const Transaction&)> purchased;
        std::function<void(const Product&, PurchaseFailureReason)> purchaseFailed;
    };

    virtual ~IStore() = default;

    virtual void Initialize(const std::vector<ProductRequest>& products, Listener listener) = 0;
    virtual void Purchase(const std::string& productId) = 0;
    /// Tells the store that the goods were delivered.
    virtual void Acknowledge(const std::string& transactionId) = 0;
    virtual std::string UserId() const = 0;
};

}  // namespace Platform
