/*
 * Takes a popup from the pool, places it and fills its labels; DestroyObj gives it back.
 * SetAmounts writes every label on each use, since a recycled popup may still hold its last
 * amounts.
 */
#include "ui/effects/CoinAmountVFX.h"

#include "engine/core/Format.h"
#include "framework/pools/ObjectRecycler.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(CoinAmountVFX);

void CoinAmountVFX::Show(Vec2 position, float payment, float tip, bool deduct) {
    const auto popup = ObjectRecycler::Spawn<CoinAmountVFX>(RecyclableID::VFXCoinAmount);
    popup->Owner()->SetPosition(position);
    popup->SetAmounts(payment, tip, deduct);
}

std::string CoinAmountVFX::TipText(float tip) {
    // Rounding to whole cents first keeps the two parts consistent: 1.25 gives 125, split into 1
    // and "25", and 0.05 gives 0 and "05".
    const int cents = RoundToInt(tip * 100);
    return Format(Translate("unit.cents"), cents / 100, Format("{0:00}", cents % 100));
}

void CoinAmountVFX::SetAmounts(float payment, float tip, bool deduct) {
    _plusLabel->SetText(deduct ? "-" : "+");
    _paymentLabel->SetText(std::to_string(static_cast<int>(payment)));
    _tipLabel->SetText(TipText(tip));
    _silverRoot->SetActive(tip > 0);
}

void CoinAmountVFX::DestroyObj() {
    ObjectRecycler::Despawn(this);
}

}  // namespace Fizzwick2
