#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Prelude.h"
#include "gamedata/patrons/PatronList.h"

namespace Fizzwick2 {

/// A patron's portrait and name in the frame of their rarity.
class PatronCard : public Component {
public:
    void SetPatronData(const PatronData& patron);
    /// A locked card is grey and nameless.
    void SetLocked(bool locked);

private:
    void SetFrameReference(PatronRarity rarity);

    Ref<Label> _patronName;
    Ref<GameObject> _patronNameObject;
    Ref<Image> _patronThumbnail;
    Ref<Image> _patronFrameImage;
    Ref<Image> _patronPortraitContainer;
    Ref<Image> _patronPortraitGlow;
    Ref<Image> _patronPortraitGlowMask;
    Ref<Image> _patronLevelContainer;  ///< May be absent.

    REFLECT(PatronCard, Component, _patronName, _patronNameObject, _patronThumbnail, _patronFrameImage,
            _patronPortraitContainer, _patronPortraitGlow, _patronPortraitGlowMask, _patronLevelContainer);
};

/// A card for a patron out of a chest or a party: their tokens, or word that they are new.
class PatronDrawItem : public PatronCard {
public:
    void SetDrawResult(const PatronDrawResult& result);

private:
    Ref<GameObject> _unlockedRoot;
    Ref<GameObject> _tokenRoot;
    Ref<Label> _tokenText;

    REFLECT(PatronDrawItem, PatronCard, _unlockedRoot, _tokenRoot, _tokenText);
};

}  // namespace Fizzwick2
