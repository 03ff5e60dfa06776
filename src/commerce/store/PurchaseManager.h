#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commerce/store/ProductTables.h"
#include "framework/Singleton.h"
#include "platform/Store.h"

namespace Quillbyte {

/// The game's side of the in-app store: its catalogue and prices, and purchases from the tap to their outcome.
class PurchaseManager : public SingletonBehaviour<PurchaseManager> {
public:
    bool initOnAwake = true;
    std::vector<Asset<ProductDefinitionList>> productLists;

    Event<> Initialized;
    Event<Platform::Product> PurchaseDuplicate;
    /// Not every reason comes with a product.
    Event<std::optional<Platform::Product>, Platform::PurchaseFailureReason> PurchaseFailed;
    /// The handlers deliver and save; the payment is acknowledged when they have returned.
    Event<Platform::Transaction> PurchaseCompleted;
    /// The same for a payment that an earlier run did not get to acknowledge.
    Event<Platform::Transaction> RestoreCompleted;
    /// Whether it succeeded, and whether it was about a single item.
    Event<bool, bool> RestoreFinished;

    /// Does nothing once the store has answered. After a failure it tries again.
    void Init(std::function<void()> callback = {});
    bool IsInitialized() const { return _isInitialized; }
    const std::vector<Platform::Product>& Products() const { return _products; }

    /// Waits some seconds for a backend login if there is none, and is dropped if none comes.
    void Purchase(const std::string& productId);

    /// Empty, or 0, for a product that the store does not list.
    std::string GetPriceForProductId(const std::string& productId) const;
    double GetDecimalPriceForProductId(const std::string& productId) const;
    std::string GetCurrencyCodeForProductId(const std::string& productId) const;
    std::string AmazonUserId() const;

protected:
    void SingleAwake() override;

private:
    std::optional<Platform::Product> FindProduct(const std::string& productId) const;
    Routine PurchaseOnceLoggedIn(std::string productId);

    void OnInitialized(const std::vector<Platform::Product>& products);
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const Platform::Transaction& transaction);
    void OnPurchaseFailed(const Platform::Product& product, Platform::PurchaseFailureReason reason);

    std::vector<Platform::Product> _products;
    std::function<void()> _initializedCallback;
    bool _isInitialized = false;

    REFLECT(PurchaseManager, SingletonBehaviourBase, initOnAwake, productLists);
};

}  // namespace Quillbyte
