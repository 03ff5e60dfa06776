/*
 * Credits the gems of paid products and turns the events of PurchaseManager into signals for the
 * rest of the game. New and replayed payments meet in PurchaseItem, which looks the product up,
 * and PurchaseGemBundle, which credits and saves. Crediting runs inside the event call, because
 * PurchaseManager acknowledges the payment as soon as its handlers return.
 */
#include "commerce/store/PurchaseReceiver.h"

#include <algorithm>
#include <array>

#include "commerce/analytics/AnalyticsController.h"
#include "commerce/store/PurchaseManager.h"
#include "commerce/store/PurchaseSignals.h"
#include "persistence/PlayerDataController.h"
#include "screens/player/HeaderSignals.h"

namespace Fizzwick2 {

using namespace Platform;

REGISTER_COMPONENT(PurchaseReceiver);

std::string PurchaseReceiver::GetKeyForReason(PurchaseFailureReason reason) {
    // The order must follow the enumerators of PurchaseFailureReason, because the value is used as
    // the index: 1 gives "prompts.purchase.failure.existingpending". Values past the end are cut
    // to the last entry, "unknown".
    static constexpr std::array Names{"purchasingunavailable", "existingpending", "productunavailable",
                                      "invalidsignature",      "usercancelled",   "paymentdeclined",
                                      "duplicatetransaction",  "unknown"};
    return std::string("prompts.purchase.failure.") +
           Names[std::min(static_cast<std::size_t>(reason), Names.size() - 1)];
}

void PurchaseReceiver::OnEnable() {
    PurchaseManager& store = *PurchaseManager::Instance();
    // PurchaseManager leaves a payment with the store while its event has no handler, so these
    // subscriptions are what lets payments be delivered and acknowledged.
    OnDisableDisposables().Add(store.PurchaseCompleted.Add(this, &PurchaseReceiver::OnPurchaseSuccess));
    OnDisableDisposables().Add(store.PurchaseFailed.Add(this, &PurchaseReceiver::OnPurchaseFail));
    OnDisableDisposables().Add(store.RestoreCompleted.Add(this, &PurchaseReceiver::OnRestoreItemSuccess));
    OnDisableDisposables().Add(store.RestoreFinished.Add(this, &PurchaseReceiver::OnRestoreItemFinished));
}

void PurchaseReceiver::OnPurchaseSuccess(const Transaction& transaction) {
    Log::Info("ON purhcase success! {}", transaction.product.localizedTitle);
    // A payment that arrives before the player has started a purchase counts as restored even if
    // the store does not mark it as a replay. The animation is requested afterwards, when the new
    // balance is in place.
    PurchaseItem(transaction, isInitiallyRestoring);
    Publish(ForceAnimateResources{.overridePos = true});
}

void PurchaseReceiver::OnRestoreItemSuccess(const Transaction& transaction) {
    // A replay counts as restored whatever the flag says, even after the player has begun a
    // purchase.
    PurchaseItem(transaction, true);
}

void PurchaseReceiver::OnRestoreItemFinished(bool success, bool single) {
    Publish(DidRestoreSuccess{success, single});
}

void PurchaseReceiver::OnPurchaseFail(const std::optional<Product>& product, PurchaseFailureReason reason) {
    Log::Info("ON purhcase fail. {} {}", product ? product->localizedTitle : "", static_cast<int>(reason));
    Publish(DidPurchaseFail{.resultKey = GetKeyForReason(reason), .failReason = reason});
}

void PurchaseReceiver::PurchaseItem(const Transaction& transaction, bool isRestore) {
    const std::string& id = transaction.product.id;
    Log::Info("Awarding Purchase! {}", id);
    const InAppData* data = list ? list->GetInAppDataForID(id) : nullptr;
    if (!data) return Log::Info("No product ID found for {}", id);

    // Weight and analytics belong to new purchases only; a restored payment brings just the gems.
    // The weight is added before PurchaseGemBundle so that the save there includes it.
    if (!isRestore) {
        if (data->inappWeight > 0) PlayerDataController::Get().EarnInappWeight(data->inappWeight);
        AnalyticsController::Get().TriggerGemsPurchased(id, data->resources.Premium(), transaction.receipt, "");
    }
    PurchaseGemBundle(*data);
    Log::Info("DID PURCHASE: {}", id);
}

void PurchaseReceiver::PurchaseGemBundle(const InAppData& data) {
    PlayerDataController::Get().EarnPremium(data.resources.Premium());
    // The save is requested after the credit and before the signal, so listeners see the new
    // balance. During the initial restoring no success is announced.
    PlayerDataController::Get().Save(SaveDataType::AlwaysOnline);
    if (!isInitiallyRestoring) Publish(DidPurchaseSuccess{data.id});
}

}  // namespace Fizzwick2
