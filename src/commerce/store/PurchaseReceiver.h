#pragma once

#include <optional>
#include <string>

#include "commerce/store/ProductTables.h"
#include "framework/Singleton.h"

namespace Fizzwick2 {

/// Credits and saves the gems of what the store reports as paid, and announces how a purchase went.
class PurchaseReceiver : public SingletonBehaviour<PurchaseReceiver> {
public:
    Asset<InAppList> list;
    /// Until the player starts a purchase, whatever the store reports is left from an earlier run.
    bool isInitiallyRestoring = true;

    /// The term of the message for a failure.
    static std::string GetKeyForReason(Platform::PurchaseFailureReason reason);

protected:
    void OnEnable() override;

private:
    void OnPurchaseSuccess(const Platform::Transaction& transaction);
    void OnRestoreItemSuccess(const Platform::Transaction& transaction);
    void OnRestoreItemFinished(bool success, bool single);
    void OnPurchaseFail(const std::optional<Platform::Product>& product, Platform::PurchaseFailureReason reason);
    void PurchaseItem(const Platform::Transaction& transaction, bool isRestore);
    void PurchaseGemBundle(const InAppData& data);

    REFLECT(PurchaseReceiver, SingletonBehaviourBase, list);
};

}  // namespace Fizzwick2
