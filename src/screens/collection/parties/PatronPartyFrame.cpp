/*
 * Lists the parties and turns presses into signals for the rest of the screen. PatronPartyFrame
 * creates one item for each kind on its first showing, and each item publishes HostPartyInfo with
 * its own type when pressed. The items keep themselves current through the signals they receive.
 */
#include "screens/collection/parties/PatronPartyFrame.h"

#include "gamedata/GameDataSignals.h"
#include "gamedata/patrons/PatronDataController.h"
#include "guidance/TutorialSignals.h"
#include "screens/collection/CollectionSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PatronPartyItem);
REGISTER_COMPONENT(PatronPartyFrame);
REGISTER_COMPONENT(PatronMechanicsFrame);

void PatronPartyItem::SetReference(const PartyDisplayReference& data) {
    _partyType = data.partyType;
    Owner()->SetName(EnumName(_partyType));
    _titleText->SetTerm(data.title);
    _thumbnail->SetSprite(data.thumbnailAssetKey.GetSprite());
    _price.Show(data);
    // Holds its own copy of the data, as the reference passed in need not last until a video has
    // been watched.
    if (data.partyCostType == PartyCostType::AdsWatched)
        Receive<DidWatchPotluckAd>([this, data] { _price.Show(data); });
    if (_partyType != PatronPartyType::Shindig) return;

    // This is the tutorial's party.
    _buttonReference->SetCategory("host_a_shindig");
    _materialSwitcher->SetCategory(UIFocusTarget::PartyShindig);
    Receive<TutorialMakeNextShindigFree>([this] { _freeIndicator->SetActive(true); });
    // Hosting a party of whatever kind takes the mark away, since the type in the event is not
    // looked at.
    Receive<OnHostPartyEvent>([this] { _freeIndicator->SetActive(false); });
}

void PatronPartyItem::DidPressButton() {
    Publish(HostPartyInfo{_partyType});
}

void PatronPartyFrame::Show(Callback onShown) {
    using enum PatronPartyType;
    // The items stay from one showing to the next. Creating them again would double the list.
    if (_itemRoot->ChildCount() == 0) {
        for (const PatronPartyType type : {Potluck, Shindig, Banquet, Gala}) {
            Instantiate<PatronPartyItem>(_itemTemplate, _itemRoot)
                ->SetReference(PatronDataController::Get().GetPartyReference(type));
        }
    }
    PartyPage::Show(std::move(onShown));
}

void PatronPartyFrame::DidPressBack() {
    Publish<HidePartyFrame>();
}

void PatronMechanicsFrame::DidPressBack() {
    Log::Info("CLOSE MECHANICS");
    Publish<HideMechanics>();
}

}  // namespace Fizzwick2
