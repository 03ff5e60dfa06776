#pragma once

#include "engine/scene/Prefab.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "screens/collection/parties/PartyPrice.h"
#include "ui/frames/BaseFrame.h"
#include "ui/widgets/QuillButton.h"

namespace Fizzwick2 {

/// One page of the party screen, which hands it the back key.
class PartyPage : public BaseFrame {
public:
    /// Does nothing in the middle of showing or hiding.
    void TryPressBack() {
        if (!IsShowing() && !IsHiding()) OnBackKey();
    }

protected:
    virtual void OnBackKey() { DidPressBack(); }

    REFLECT(PartyPage, BaseFrame);
};

/// One entry of the list of parties.
class PatronPartyItem : public Component {
public:
    void SetReference(const PartyDisplayReference& data);
    void DidPressButton();

private:
    Ref<Label> _titleText;
    Ref<Image> _thumbnail;
    PartyPrice _price;
    Ref<QuillButton> _buttonReference;
    Ref<TutorialMaterialSwitcher> _materialSwitcher;
    Ref<GameObject> _freeIndicator;

    PatronPartyType _partyType{};

    REFLECT(PatronPartyItem, Component, _titleText, _thumbnail, _price, _buttonReference, _materialSwitcher,
            _freeIndicator, DidPressButton);
};

/// The list of the four kinds of party.
class PatronPartyFrame : public PartyPage {
public:
    void Show(Callback onShown = {}) override;
    void DidPressBack() override;

private:
    Ref<GameObject> _itemRoot;
    Asset<Prefab> _itemTemplate;

    REFLECT(PatronPartyFrame, PartyPage, _itemRoot, _itemTemplate);
};

/// The page that explains how parties work.
class PatronMechanicsFrame : public PartyPage {
public:
    void DidPressBack() override;

    REFLECT(PatronMechanicsFrame, PartyPage);
};

}  // namespace Fizzwick2
