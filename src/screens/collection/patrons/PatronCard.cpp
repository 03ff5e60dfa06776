/*
 * Fills a patron card from game data: name and thumbnail come from the patron, while the frame,
 * portrait backing, glow, mask and level container come from the art of their rarity.
 * PatronDrawItem reuses that for a draw result, looking the patron up by save key and then adding
 * either tokens or the mark of a new patron.
 */
#include "screens/collection/patrons/PatronCard.h"

#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/patrons/PatronDataController.h"
#include "screens/collection/CastDisplay.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PatronCard);
REGISTER_COMPONENT(PatronDrawItem);

void PatronCard::SetPatronData(const PatronData& patron) {
    _patronName->SetTerm(patron.PatronShortName());
    _patronThumbnail->SetSprite(patron.thumbnailSprite);
    SetFrameReference(patron.rarity);
}

void PatronCard::SetFrameReference(PatronRarity rarity) {
    const auto& reference = Expect(GameDataController::Get().RarityList().ObjectForKey(rarity), "rarity");
    const RarityFrameAssetKey& art = reference.infoReference.rarityAsset;
    _patronFrameImage->SetSprite(art.GetSprite(art.frameSpriteKey));
    _patronPortraitContainer->SetSprite(art.GetSprite(art.portraitContainerKey));
    _patronPortraitGlow->SetSprite(art.GetSprite(art.portraitGlowKey));
    _patronPortraitGlowMask->SetSprite(art.GetSprite(art.portraitGlowMaskKey));
    if (_patronLevelContainer) _patronLevelContainer->SetSprite(art.GetSprite(art.levelContainerKey));
}

// Sets the look in both directions, so a card that was locked before can be shown unlocked again.
void PatronCard::SetLocked(bool locked) {
    for (const Ref<Image>& image : {_patronThumbnail, _patronFrameImage, _patronPortraitContainer, _patronPortraitGlow,
                                    _patronPortraitGlowMask, _patronLevelContainer}) {
        if (image) ShowLocked(*image, locked);
    }
    _patronNameObject->SetActive(!locked);
}

void PatronDrawItem::SetDrawResult(const PatronDrawResult& result) {
    SetPatronData(PatronDataController::Get().GetPatronDataForSaveKey(result.key));
    // Exactly one of the two roots is shown. A known patron with 12 tokens shows "12"; for another
    // draw type the text is still set, but its root is hidden.
    const bool isKnown = result.type == PatronDrawType::KnownPatrons;
    _tokenRoot->SetActive(isKnown);
    _unlockedRoot->SetActive(!isKnown);
    _tokenText->SetText(std::to_string(result.tokens));
}

}  // namespace Fizzwick2
