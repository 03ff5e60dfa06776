/*
 * Connects the game to the platform store: it requests the catalogue, starts purchases and passes
 * their outcome on through events. Init hands the store four callbacks, and OnInitialized keeps
 * the products that later lookups and purchases depend on. Purchase returns before the outcome is
 * known; the store reports it through ProcessPurchase or OnPurchaseFailed. Payments are delivered
 * to the event handlers first and acknowledged afterwards.
 */
#include "commerce/store/PurchaseManager.h"

#include <algorithm>

#include "commerce/store/PurchaseReceiver.h"
#include "online/PlayFabManager.h"
#include "persistence/PlayerDataController.h"

namespace Quillbyte {

using namespace Platform;

REGISTER_COMPONENT(PurchaseManager);

namespace {

constexpr int LoginWaitSeconds = 11;

IStore& Store() {
    return Runtime::Use<IStore>();
}

bool IsLoggedIn() {
    return PlayFabManager::Instance()->IsLoggedIn();
}

}  // namespace

void PurchaseManager::SingleAwake() {
    if (initOnAwake) Init();
}

void PurchaseManager::Init(std::function<void()> callback) {
    if (_isInitialized) return;
    Print("IAP-PM: Initializing Purchase Manager");
    // A call made while the store has yet to answer sends the request again, and replaces the
    // waiting callback only if it brings one of its own.
    if (callback) _initializedCallback = std::move(callback);

    std::vector<ProductRequest> requests;
    for (const auto& list : productLists) {
        for (const ProductDefinition& product : list->productList) {
            Print("IAP-PM: adding: {} type: {}", product.id, EnumName(product.type));
            requests.push_back(product.ToRequest());
        }
    }
    Store().Initialize(requests, {.initialized = Bind(this, &PurchaseManager::OnInitialized),
                                  .initializeFailed = Bind(this, &PurchaseManager::OnInitializeFailed),
                                  .purchased = Bind(this, &PurchaseManager::ProcessPurchase),
                                  .purchaseFailed = Bind(this, &PurchaseManager::OnPurchaseFailed)});
}

void PurchaseManager::OnInitialized(const std::vector<Product>& products) {
    // Products and flag are set before anyone is told, so that handlers can already look up prices
    // and start purchases.
    _products = products;
    _isInitialized = true;
    Initialized();
    Notify(_initializedCallback);
    for (const Product& product : _products) {
        Print("IAP-PM: Price: {} Title: {}", product.localizedPriceString, product.localizedTitle);
    }
}

void PurchaseManager::OnInitializeFailed(const std::string& reason) {
    Print("IAP-PM: The store did not initialize: {}", reason);
    // The waiting callback is dropped, so a later attempt does not call it. The flag stays false,
    // which is what lets Init run again.
    _initializedCallback = nullptr;
}

void PurchaseManager::Purchase(const std::string& productId) {
    Log::Info("Trying To Purchase: {}", productId);
    // This happens before any check, so even an attempt that fails ends the initial restoring.
    // From then on PurchaseReceiver treats a completed payment as a new purchase.
    Fizzwick2::PurchaseReceiver::Instance()->isInitiallyRestoring = false;
    if (!IsLoggedIn()) {
        StartRoutine(PurchaseOnceLoggedIn(productId));
        return;
    }
    if (!_isInitialized) {
        Print("IAP-PM: Purchase error: The store is not initialized.");
        return PurchaseFailed(std::nullopt, PurchaseFailureReason::PurchasingUnavailable);
    }

    Log::Info("Attempting Purchase {}", productId);
    const auto product = FindProduct(productId);
    // The event carries the product if the store lists it but does not sell it now, and nothing if
    // the id is unknown.
    if (!product || !product->availableToPurchase) {
        Print("IAP-PM: Purchase error: Product is not found or unavailable for purchase.");
        return PurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
    }
    Log::Info("Product Found: {} {}", product->localizedTitle, product->localizedPriceString);
    Print("IAP-PM: Purchasing product: {}", productId);
    try {
        Store().Purchase(productId);
    } catch (const std::exception& error) {
        Log::Error("Purchase error: Exception thrown during purchase: {}", std::string_view(error.what()));
        // An exception from the store becomes an ordinary failure, so listeners still hear of an
        // outcome.
        PurchaseFailed(std::nullopt, PurchaseFailureReason::Unknown);
    }
}

// The id is taken by value because the routine goes on after the caller's string may be gone.
Routine PurchaseManager::PurchaseOnceLoggedIn(std::string productId) {
    // The sync that this asks for logs in.
    Fizzwick2::PlayerDataController::Get().Save(Fizzwick2::SaveDataType::AlwaysOnline);
    // The login is polled once a second: if it arrives during the third wait, the purchase goes on
    // after about 3 seconds, otherwise the wait ends after 11. The second call to Purchase then
    // passes the login check and runs the remaining ones.
    for (int waited = 0; waited < LoginWaitSeconds && !IsLoggedIn(); ++waited) co_await Seconds(1);
    if (IsLoggedIn()) Purchase(productId);
}

void PurchaseManager::ProcessPurchase(const Transaction& transaction) {
    // Both events have the same type, so the reference names the member itself and sees its
    // current handlers.
    const auto& delivery = transaction.isReplay ? RestoreCompleted : PurchaseCompleted;
    if (delivery.IsEmpty()) return;  // The store keeps it for a run in which something can deliver it.
    delivery(transaction);
    // Acknowledging must stay after delivery. If the run ends between the two, the store still
    // holds the payment and can replay it; the other way round, a payment could be settled with
    // nothing credited.
    Store().Acknowledge(transaction.id);
    if (transaction.isReplay) RestoreFinished(true, true);
}

void PurchaseManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    // A duplicate goes out through PurchaseDuplicate alone; handlers of PurchaseFailed do not hear
    // of it.
    if (reason == PurchaseFailureReason::DuplicateTransaction) {
        Print("IAP-PM: Purchase duplicate. Player already owns: {}", product.id);
        return PurchaseDuplicate(product);
    }
    Print("IAP-PM: Purchase failed for: {} with error: {}", product.id, static_cast<int>(reason));
    PurchaseFailed(product, reason);
}

std::optional<Product> PurchaseManager::FindProduct(const std::string& productId) const {
    // This only logs. The search still runs, and finds nothing while the list is empty. The result
    // is a copy, so it stays valid if the store answers again and the list is replaced.
    if (!_isInitialized) Print("IAP-PM: Cannot look up {}: the store is not initialized.", productId);
    const auto product = std::ranges::find(_products, productId, &Product::id);
    return product == _products.end() ? std::nullopt : std::optional(*product);
}

std::string PurchaseManager::GetPriceForProductId(const std::string& productId) const {
    return FindProduct(productId).value_or(Product{}).localizedPriceString;
}

double PurchaseManager::GetDecimalPriceForProductId(const std::string& productId) const {
    return FindProduct(productId).value_or(Product{}).localizedPrice;
}

std::string PurchaseManager::GetCurrencyCodeForProductId(const std::string& productId) const {
    return FindProduct(productId).value_or(Product{}).isoCurrencyCode;
}

std::string PurchaseManager::AmazonUserId() const {
    // Until OnInitialized has run, the store is not asked and callers get this word, not an empty
    // string.
    return _isInitialized ? Store().UserId() : "Undefined";
}

}  // namespace Quillbyte
