#pragma once

#include <vector>

#include "engine/assets/Table.h"
#include "stations/StationSignals.h"
#include "stations/common/Upgrades.h"

namespace Fizzwick2 {

/// What one mixture of essences looks like.
struct EssenceFill {
    int fillValue = 0;
    /// In a single flask, and in the two bulbs of a double one.
    Asset<Sprite> single, lower, upper;
    /// Of its stream, its glow and its bubbles.
    Color color;

    REFLECT_RECORD(EssenceFill, fillValue, single, lower, upper, color);
};

class FillList : public Table {
public:
    /// Of the colours in the value's first layer. Null if it has none.
    const EssenceFill* FillForKey(int orderValue) const;

private:
    void Check() const override;

    std::vector<EssenceFill> _fills;

    REFLECT(FillList, Table, _fills);
};

/// The layers of a flask's picture, back to front, all around one pivot. What the flask lacks is null.
struct BottleAsset {
    Asset<Sprite> empty, lower, upper, cork, outline, ribbon;
};

struct BottleLevels {
    int bottle = 1, cork = 1, ribbon = 1;

    /// As far as the player has upgraded them.
    static BottleLevels Current(BottleType type);
};

/// Draws any drink, so that the flask on the table and the order that it fills cannot differ.
class BottleList : public Table {
public:
    BottleAsset GetBottleAsset(BottleType type, int orderValue, BottleLevels levels) const;
    const FillList& Fills() const { return *_fillList; }

private:
    struct Glass {
        Asset<Sprite> empty;
        LevelSprites outline;

        REFLECT_RECORD(Glass, empty, outline);
    };

    Glass _singleBottleAsset, _doubleBottleAsset;
    LevelSprites _corks, _ribbons;
    Asset<FillList> _fillList;

    REFLECT(BottleList, Table, _singleBottleAsset, _doubleBottleAsset, _corks, _ribbons, _fillList);
};

}  // namespace Fizzwick2
