#pragma once

#include <vector>

#include "engine/assets/Table.h"
#include "engine/ui/Image.h"
#include "gamedata/levels/Order.h"
#include "stations/common/BaseThumbnail.h"
#include "stations/common/Upgrades.h"

namespace Fizzwick2 {

struct RuneAssetReference {
    Order value;
    std::string shopItem;
    LevelSprites stone, brokenStone;

    REFLECT_RECORD(RuneAssetReference, value, shopItem, stone, brokenStone);
};

struct RunePattern {
    Order value;
    Asset<Sprite> pattern;

    REFLECT_RECORD(RunePattern, value, pattern);
};

/// The pictures of the stones, and of every combination of runes.
struct RuneList : Table {
    std::vector<RuneAssetReference> stones;
    std::vector<RunePattern> patterns;

    const RuneAssetReference& GetRuneAsset(int orderValue) const;
    /// Null for a stone without runes.
    Asset<Sprite> PatternFor(int orderValue) const;

    REFLECT(RuneList, Table, stones, patterns);
};

struct SigilAssetReference {
    Order value;
    Asset<Sprite> print, splat;

    REFLECT_RECORD(SigilAssetReference, value, print, splat);
};

/// The pictures of the scroll, and of every combination of sigils.
struct ScrollList : Table {
    LevelSprites wet, cured;
    std::vector<SigilAssetReference> sigilAssetList;

    const Asset<Sprite>& PaperFor(int orderValue, int scrollLevel) const;
    /// A splat while the scroll is wet, and null while it is blank.
    Asset<Sprite> PrintFor(int orderValue) const;

    REFLECT(ScrollList, Table, wet, cured, sigilAssetList);
};

/// The order icon of a rune stone of any kind.
class RuneStoneThumb : public BaseThumbnail {
public:
    void LoadValue(int orderValue) override;
    void LoadDefaultValue(int orderValue) override { SetValue(orderValue, 1); }

private:
    void SetValue(int orderValue, int stoneLevel);

    Asset<RuneList> _runeList;
    Ref<Image> _stone, _runes;

    REFLECT(RuneStoneThumb, BaseThumbnail, _runeList, _stone, _runes);
};

/// The order icon of a scroll.
class ScrollThumb : public BaseThumbnail {
public:
    void LoadValue(int orderValue) override;
    void LoadDefaultValue(int orderValue) override { SetValue(orderValue, 1); }

private:
    void SetValue(int orderValue, int scrollLevel);

    Asset<ScrollList> _scrollList;
    Ref<Image> _scroll, _sigilPrint;

    REFLECT(ScrollThumb, BaseThumbnail, _scrollList, _scroll, _sigilPrint);
};

}  // namespace Fizzwick2
