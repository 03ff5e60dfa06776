/*
 * Sells listed products without a payment service and keeps a ledger of the results.
 * Initialization notes the requested types, hands over the catalogue, reads the ledger and replays
 * what was not acknowledged. A purchase passes its checks, is confirmed, and is written to the
 * ledger before the listener hears of it, so a lost answer comes back as a replay. Answers travel
 * through the shared mailbox, and acknowledging a transaction takes it out of the ledger.
 */
#include "platform/desktop/LocalStore.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include <unicode/numfmt.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/desktop/LocalIdentity.h"

namespace Platform {
namespace {

using nlohmann::json;

constexpr const char* FallbackCurrency = "USD";
constexpr int TransactionIdDigits = 20;
/// Room for every product of the store many times over.
constexpr std::uintmax_t LargestLedger = 1024 * 1024;

/// Fills in the price in the locale's currency, written as the locale writes it.
void Price(Product& product, const std::map<std::string, double>& prices, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(locale.c_str(), status));
    if (U_FAILURE(status)) return;

    std::string currency;
    icu::UnicodeString(format->getCurrency()).toUTF8String(currency);
    // With "de-DE" and a listing in dollars alone, EUR is not found and the dollar price is used,
    // still written the German way. A listing with neither leaves before the product is marked as
    // available.
    if (!prices.contains(currency)) currency = FallbackCurrency;
    if (!prices.contains(currency)) return;
    // Must come before formatting, or a fallback price would carry the sign of the locale's own
    // currency.
    format->setCurrency(icu::UnicodeString::fromUTF8(currency).getTerminatedBuffer(), status);

    product.availableToPurchase = true;
    product.isoCurrencyCode = currency;
    product.localizedPrice = prices.at(currency);
    icu::UnicodeString text;
    format->format(product.localizedPrice, text).toUTF8String(product.localizedPriceString);
}

}  // namespace

LocalStore::LocalStore(LocalWorld& world, std::filesystem::path ledgerFile,
                       std::map<std::string, StoreListing> listings, std::string locale)
    : _world(world),
      _ledgerFile(std::move(ledgerFile), LargestLedger),
      _listings(std::move(listings)),
      _locale(std::move(locale)) {}

void LocalStore::Initialize(const std::vector<ProductRequest>& products, Listener listener) {
    const Fault fault = _world.faults.For("StoreInitialize");
    if (fault == Fault::Stall) return;
    _world.mailbox.Post([=, this] {
        if (fault == Fault::Fail) return listener.initializeFailed("PurchasingUnavailable");
        _listener = listener;
        std::vector<Product> catalogue;
        for (const ProductRequest& request : products) {
            // `Purchase` refuses any product that was not requested here, even if it is listed.
            _types[request.id] = request.type;
            catalogue.push_back(ProductFor(request.id));
        }
        // The catalogue goes first, so that the listener knows the products before replayed
        // purchases of them arrive.
        listener.initialized(catalogue);

        ReadLedger();
        // The listener acknowledges as it goes, which changes the ledger.
        std::vector<Transaction> replays;
        for (const auto& [id, product] : _ledger.unacknowledged) replays.push_back(TransactionFor(id, true));
        std::ranges::for_each(replays, listener.purchased);
    });
}

void LocalStore::Purchase(const std::string& productId) {
    using enum PurchaseFailureReason;
    const Fault fault = _world.faults.For("Purchase");
    if (fault == Fault::Stall) return;

    const Product product = ProductFor(productId);
    if (!_world.IsOnline()) return Refuse(product, PurchasingUnavailable);
    if (!product.availableToPurchase || !_types.contains(productId)) return Refuse(product, ProductUnavailable);
    if (_isAsking) return Refuse(product, ExistingPurchasePending);
    // Consumables are never entered as owned, so they can be bought again.
    if (std::ranges::count(_ledger.owned, productId)) return Refuse(product, DuplicateTransaction);
    if (fault == Fault::Fail) return Refuse(product, PaymentDeclined);
    if (fault == Fault::Nonsense) return Refuse(product, SignatureInvalid);

    // Blocks further purchases until the sheet calls back with a decision, whichever it is.
    _isAsking = true;
    const auto decided = [=, this](bool confirmed) {
        _isAsking = false;
        if (!confirmed) return Refuse(product, UserCancelled);
        const std::string id = RandomId(TransactionIdDigits);
        if (!Record(id, productId)) return Refuse(product, Unknown);
        // The payment is already in the ledger, so the next initialization replays it.
        if (fault == Fault::LoseAnswer) return;
        // The transaction is built now, while its ledger entry is certain to exist, and not on
        // delivery.
        _world.mailbox.Post([this, paid = TransactionFor(id, false)] { _listener.purchased(paid); });
    };
    confirmSheet ? confirmSheet(product, decided) : decided(true);
}

bool LocalStore::Record(const std::string& transactionId, const std::string& productId) {
    // A failed write restores this copy, so that memory does not hold a payment that a restart
    // would forget.
    const Ledger before = _ledger;
    _ledger.unacknowledged[transactionId] = productId;
    if (_types.at(productId) != ProductType::Consumable) _ledger.owned.push_back(productId);
    if (WriteLedger()) return true;
    _ledger = before;
    return false;
}

void LocalStore::Acknowledge(const std::string& transactionId) {
    // An unknown or already acknowledged id changes nothing and writes nothing. What is owned
    // stays owned.
    if (_ledger.unacknowledged.erase(transactionId)) WriteLedger();
}

void LocalStore::Refuse(const Product& product, PurchaseFailureReason reason) {
    _world.mailbox.Post([=, this] {
        // A purchase may be refused before initialization has set a listener; then nobody is told.
        if (_listener.purchaseFailed) _listener.purchaseFailed(product, reason);
    });
}

Product LocalStore::ProductFor(const std::string& id) const {
    Product product{.id = id};
    if (const auto listing = _listings.find(id); listing != _listings.end()) {
        product.localizedTitle = listing->second.title;
        Price(product, listing->second.priceByCurrency, _locale);
    }
    return product;
}

// The id must be unacknowledged, or `at` throws.
Transaction LocalStore::TransactionFor(const std::string& id, bool isReplay) const {
    return {id, ProductFor(_ledger.unacknowledged.at(id)), "local-receipt-" + id, isReplay};
}

void LocalStore::ReadLedger() {
    const auto text = _ledgerFile.Read();
    if (!text) return;
    try {
        const json stored = json::parse(*text);
        // Both parts are converted before the assignment, so a damaged file leaves the ledger in
        // memory as it was.
        _ledger = {stored.at("unacknowledged"), stored.at("owned")};
    } catch (const json::exception&) {
        Engine::Log::Warning("The store's ledger is damaged");
    }
}

bool LocalStore::WriteLedger() {
    const json stored{{"unacknowledged", _ledger.unacknowledged}, {"owned", _ledger.owned}};
    return _ledgerFile.Write(stored.dump(2));
}

}  // namespace Platform
