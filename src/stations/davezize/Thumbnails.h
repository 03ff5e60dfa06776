#pragma once

#include "engine/ui/Image.h"
#include "stations/common/BaseThumbnail.h"
#include "stations/davezize/BottleList.h"

namespace Fizzwick2 {

/// The picture of a drink in a single or a double flask.
class BottleThumb : public BaseThumbnail {
public:
    void LoadValue(int orderValue) override { Show(orderValue, BottleLevels::Current(_bottleType)); }
    void LoadDefaultValue(int orderValue) override { Show(orderValue, {}); }

private:
    void Show(int orderValue, BottleLevels levels);

    BottleType _bottleType = BottleType::Single;
    Asset<BottleList> _bottleList;
    Ref<Image> _empty, _lower, _upper, _cork, _outline, _ribbon;

    REFLECT(BottleThumb, BaseThumbnail, _bottleType, _bottleList, _empty, _lower, _upper, _cork, _outline, _ribbon);
};

/// The picture of a cooked fish.
class FishThumb : public BaseThumbnail {
public:
    void LoadValue(int orderValue) override;
    void LoadDefaultValue(int /*orderValue*/) override { _fish->SetSprite(_cooked.At(1)); }

private:
    LevelSprites _cooked;
    Ref<Image> _fish;

    REFLECT(FishThumb, BaseThumbnail, _cooked, _fish);
};

}  // namespace Fizzwick2
