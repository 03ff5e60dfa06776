/*
 * Flattens a chest's result into a shuffled list of single rewards, and fills a card from one of
 * them. Patron tokens go to the patron face and the rest to the resource face, whose name and
 * icons come from LookOf. What an entry's value means depends on its kind, so the two have to be
 * read together.
 */
#include "screens/collection/chests/ChestDrawItem.h"

#include "framework/random/Shuffle.h"
#include "gamedata/catalogue/GameDataController.h"

namespace Fizzwick2 {
namespace {

struct RewardLook {
    const char* name;
    IconType bigIcon;
    IconType smallIcon;
};

RewardLook LookOf(ChestDrawType kind) {
    using enum IconType;
    switch (kind) {
        case ChestDrawType::Coins: return {"Coins", Chests_Reward_Gold, Currency_Gold};
        case ChestDrawType::Premium: return {"Gems", Chests_Reward_Premium, Currency_Premium};
        case ChestDrawType::CoinDoubler: return {"Coin Doubler", Item_CoinDoubler, Item_CoinDoubler};
        case ChestDrawType::Avatar: return {"Avatar", Item_PlayerAvatar, Item_PlayerAvatar};
        case ChestDrawType::EventTicket: return {"Event Ticket", Item_EventTicket, Item_EventTicket};
        case ChestDrawType::PatronToken: break;
    }
    // Patron tokens leave the switch to end here, as would a value outside the enumeration.
    return {"Patron", Item_PatronTokens, Item_PatronTokens};
}

}  // namespace

REGISTER_COMPONENT(ResourceDrawItem);
REGISTER_COMPONENT(ChestDrawItem);

std::vector<ChestDrawTypeInfo> CreateDrawList(const ChestDrawResult& result) {
    // Coins get an entry even when the amount is 0, so the list is never empty; the others need a
    // value in the result. Coins, a ticket and two patron awards make 1 + 1 + 2 = 4 entries.
    std::vector<ChestDrawTypeInfo> list{{ChestDrawType::Coins, result.coins}};
    if (result.avatarIndex) list.push_back({ChestDrawType::Avatar, static_cast<int>(*result.avatarIndex)});
    if (result.coinDoubler) list.push_back({ChestDrawType::CoinDoubler, *result.coinDoubler});
    if (result.ticketCount) list.push_back({ChestDrawType::EventTicket, *result.ticketCount});
    if (result.premium) list.push_back({ChestDrawType::Premium, *result.premium});
    for (const PatronDrawResult& award : result.tokenResults) {
        list.push_back({ChestDrawType::PatronToken, award.tokens, award});
    }
    // Each call shuffles anew, so a caller that reveals the rewards step by step has to keep the
    // list.
    GenericUtils::Shuffle(list);
    return list;
}

void ResourceDrawItem::SetData(const ChestDrawTypeInfo& reward) {
    const auto& catalogue = GameDataController::Get();
    const RewardLook look = LookOf(reward.drawType);
    _image->SetIconSprite(catalogue.IconSpriteForIcon(look.bigIcon), IconSpriteSize::JumboSprite);
    _detailIcon->SetIconSprite(catalogue.IconSpriteForIcon(look.smallIcon), IconSpriteSize::MediumSprite);
    // An avatar's value is an index, so index 7 still shows as an amount of 1.
    _amountText->SetText(std::to_string(reward.drawType == ChestDrawType::Avatar ? 1 : reward.value));
    _nameText->SetText(look.name);
}

std::string ChestDrawItem::NameOf(ChestDrawType kind) {
    return LookOf(kind).name;
}

void ChestDrawItem::Initialize(const ChestDrawTypeInfo& reward) {
    const bool isPatron = reward.drawType == ChestDrawType::PatronToken;
    _patronRoot->Owner()->SetActive(isPatron);
    _resourceRoot->Owner()->SetActive(!isPatron);
    isPatron ? _patronRoot->SetDrawResult(reward.patronResult) : _resourceRoot->SetData(reward);
}

void ChestDrawItem::SetFinalState(bool instant) {
    _whiteOverlay->SetActive(false);
    _particles->SetActive(!instant);
}

}  // namespace Fizzwick2
