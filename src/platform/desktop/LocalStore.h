#pragma once

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Reflect.h"
#include "platform/Store.h"
#include "platform/desktop/LocalWorld.h"

namespace Platform {

/// A product as a store's owner would list it.
struct StoreListing {
    std::string title;
    std::map<std::string, double> priceByCurrency;

    REFLECT_RECORD(StoreListing, title, priceByCurrency);
};

/// A store that charges nothing. Its ledger file keeps the payments that were not acknowledged and what is owned.
class LocalStore final : public IStore {
public:
    using ConfirmSheet = std::function<void(const Product&, std::function<void(bool confirmed)>)>;

    /// `locale` is such as "de-DE"; prices are in its currency, or in dollars where a listing lacks that.
    LocalStore(LocalWorld& world, std::filesystem::path ledgerFile, std::map<std::string, StoreListing> listings,
               std::string locale);

    /// Asks the player. Without one every purchase counts as confirmed.
    ConfirmSheet confirmSheet;

    void Initialize(const std::vector<ProductRequest>& products, Listener listener) override;
    void Purchase(const std::string& productId) override;
    void Acknowledge(const std::string& transactionId) override;
    std::string UserId() const override { return "local"; }

private:
    struct Ledger {
        std::map<std::string, std::string> unacknowledged;  // Transaction to product.
        std::vector<std::string> owned;
    };

    Product ProductFor(const std::string& id) const;
    Transaction TransactionFor(const std::string& id, bool isReplay) const;
    bool Record(const std::string& transactionId, const std::string& productId);
    void Refuse(const Product& product, PurchaseFailureReason reason);
    void ReadLedger();
    bool WriteLedger();

    LocalWorld& _world;
    Engine::KeptFile _ledgerFile;
    std::map<std::string, StoreListing> _listings;
    std::string _locale;
    std::map<std::string, ProductType> _types;
    Listener _listener;
    Ledger _ledger;
    bool _isAsking = false;
};

}  // namespace Platform
