#pragma once

#include "engine/ui/Label.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// The pooled popup that says how many coins were earned or lost. Its animation ends by calling DestroyObj.
class CoinAmountVFX : public Component {
public:
    static void Show(Vec2 position, float payment, float tip, bool deduct);

    /// With its cents raised: "0<sup>.50</sup>".
    static std::string TipText(float tip);

    void SetAmounts(float payment, float tip, bool deduct);
    void DestroyObj();

private:
    Ref<GameObject> _silverRoot;
    Ref<Label> _plusLabel;
    Ref<Label> _paymentLabel;
    Ref<Label> _tipLabel;

    REFLECT(CoinAmountVFX, Component, _silverRoot, _plusLabel, _paymentLabel, _tipLabel, DestroyObj);
};

}  // namespace Fizzwick2
