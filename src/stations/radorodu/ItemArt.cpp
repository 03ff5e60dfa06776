/*
 * Picks the sprites for stones and scrolls from an order value, masked down to the bits that each
 * table is keyed by. The thumbs put them on their images: LoadValue looks up the shop level, the
 * default path passes level 1, and both end in SetValue.
 */
#include "stations/radorodu/ItemArt.h"

#include <algorithm>

#include "gamedata/Constants.h"
#include "gamedata/common/Lookup.h"
#include "stations/radorodu/Radorodu.h"

namespace Fizzwick2 {

REGISTER_TABLE(RuneList);
REGISTER_TABLE(ScrollList);
REGISTER_COMPONENT(RuneStoneThumb);
REGISTER_COMPONENT(ScrollThumb);

namespace {

template <class Entry>
const Entry* EntryFor(const std::vector<Entry>& entries, int bits) {
    // The match is exact: a stone with two runes needs an entry with both bits set, not one for
    // each.
    const auto found = std::ranges::find_if(entries, [bits](const Entry& entry) { return entry.value.value == bits; });
    return found == entries.end() ? nullptr : &*found;
}

/// An image without a sprite would be a flat rectangle.
void ShowIfAny(Image& image, const Asset<Sprite>& sprite) {
    image.SetSprite(sprite);
    // Switches the object on as well as off, so a thumb that is given another value can show its
    // image again.
    image.Owner()->SetActive(sprite != nullptr);
}

}  // namespace

const RuneAssetReference& RuneList::GetRuneAsset(int orderValue) const {
    return Expect(EntryFor(stones, orderValue & Constants::STONES), "stone");
}

Asset<Sprite> RuneList::PatternFor(int orderValue) const {
    const RunePattern* entry = EntryFor(patterns, orderValue & Constants::RUNES);
    return entry ? entry->pattern : nullptr;
}

const Asset<Sprite>& ScrollList::PaperFor(int orderValue, int scrollLevel) const {
    // The wet bit alone chooses the set, as & binds tighter than the conditional.
    return (orderValue & Constants::WET_SCROLL ? wet : cured).At(scrollLevel);
}

Asset<Sprite> ScrollList::PrintFor(int orderValue) const {
    const SigilAssetReference* entry = EntryFor(sigilAssetList, orderValue & Constants::SIGILS);
    if (!entry) return nullptr;
    return orderValue & Constants::WET_SCROLL ? entry->splat : entry->print;
}

void RuneStoneThumb::LoadValue(int orderValue) {
    // Each kind of stone names its own shop item, so their levels are looked up separately.
    SetValue(orderValue, Radorodu::ShopItem(_runeList->GetRuneAsset(orderValue).shopItem).Level());
}

void RuneStoneThumb::SetValue(int orderValue, int stoneLevel) {
    _stone->SetSprite(_runeList->GetRuneAsset(orderValue).stone.At(stoneLevel));
    ShowIfAny(*_runes, _runeList->PatternFor(orderValue));
}

void ScrollThumb::LoadValue(int orderValue) {
    SetValue(orderValue, Radorodu::ShopItem("scroll").Level());
}

void ScrollThumb::SetValue(int orderValue, int scrollLevel) {
    _scroll->SetSprite(_scrollList->PaperFor(orderValue, scrollLevel));
    ShowIfAny(*_sigilPrint, _scrollList->PrintFor(orderValue));
}

}  // namespace Fizzwick2
