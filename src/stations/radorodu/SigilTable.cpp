/*
 * Keeps one scroll on a table and lets squids spray sigils onto it. Loading the module lays out
 * the first scroll, and the signal that it was removed lays out the next. A tap on a squid starts
 * a routine that pins the scroll and runs the animations, while the sigil itself is added when the
 * spine raises its squirt event. A press of the bin asks the same table for a scroll if it has
 * none.
 */
#include "stations/radorodu/SigilTable.h"

#include "gamedata/Constants.h"
#include "level/LevelSignals.h"
#include "stations/radorodu/Radorodu.h"
#include "stations/radorodu/Scroll.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(SigilTable);
REGISTER_COMPONENT(SigilSquid);
REGISTER_COMPONENT(ScrollBin);

namespace {

constexpr std::string_view EVENT_SQUIRT = "squirt";
constexpr float SquidCareSeconds = 1;

}  // namespace

void SigilTable::Awake() {
    Receive<LoadModuleSignal>(&SigilTable::AddScroll);
    Receive<ScrollRemovedFromSigilTable>(&SigilTable::ScrollIsRemoved);
}

void SigilTable::AddScroll() {
    if (!_currentScroll) _currentScroll = Instantiate<Scroll>(_scrollPrefab, _scrollPosition);
}

void SigilTable::ScrollIsRemoved() {
    // Must be cleared first, because AddScroll does nothing while a scroll is held.
    _currentScroll = nullptr;
    AddScroll();
}

void SigilSquid::Awake() {
    _button->buttonDelegate = this;
    _squidSpine->EventRaised.Add(this, &SigilSquid::HandleSquirtEvent);
    Receive<LoadModuleSignal>(&SigilSquid::LoadModule);
}

void SigilSquid::LoadModule() {
    const Upgrade squid = Radorodu::ShopItem(_color + "_squid");
    _restingTime = static_cast<float>(squid.Int(ShopItemAttributeType::RestingTime));
    // With the ability, a resting time of 5 becomes 4.
    if (IsActive(WorkerAbility::SquidCare)) _restingTime -= SquidCareSeconds;
    _squidSpine->SetSkin(fmt::format("{}{}", _color, squid.Level()));
    if (SigilValue() == Constants::ZEAL_SIGIL)
        Owner()->SetActive(Radorodu::HasCompleted(UnlockLevelIndex::YellowSquid));
}

void SigilSquid::DidPressButton(GenericButton& /*button*/) {
    // Pinning down a scroll that is in the air would leave it hanging there, and its finger with it.
    const Ref<Scroll> scroll = _sigilTable->CurrentScroll();
    // Sigil values are tested as bits: on a scroll of value 5, a squid of value 4 is ignored,
    // while one of value 2 sprays.
    if (scroll && !scroll->IsDragging() && !(scroll->GetOrderValue() & SigilValue())) StartRoutine(SprayInk());
}

Routine SigilSquid::SprayInk() {
    // Stays off until the routine ends, so a second tap cannot start another spray. IsReady reads
    // the same flag.
    _button->isActive = false;
    // HandleSquirtEvent allows dragging again, once the sigil is on.
    _sigilTable->CurrentScroll()->AllowDragging(false);
    AudioManager::Get().PlaySFX(Common::AudioId::GrabSqueak);
    _squidSpine->SetAnimation("jump_in_" + _color);
    _squidSpine->AddAnimation("jump_out_squirt_" + _color);
    co_await _squidSpine->AddAnimation("jump_out_tired");

    _squidSpine->SetAnimation("tired", true);
    co_await _restTimer->Run(_restingTime);
    co_await _squidSpine->SetAnimation("tired_to_idle");
    _squidSpine->SetAnimation("idle_" + _color, true);
    _button->isActive = true;
}

// The ink lands on whatever scroll lies there by now.
void SigilSquid::HandleSquirtEvent(const std::string& event) {
    const Ref<Scroll> scroll = _sigilTable->CurrentScroll();
    if (event != EVENT_SQUIRT || !scroll) return;
    scroll->AddSigil(SigilValue());
    scroll->AllowDragging(true);
    _splash->Play();
    AudioManager::Get().PlaySFX(Common::AudioId::Pour2);
}

void ScrollBin::Awake() {
    _scrollButton->buttonDelegate = this;
    Receive<LoadModuleSignal>([this] { _stock->Open(Radorodu::ShopItem("scroll_bin")); });
}

void ScrollBin::DidPressButton(GenericButton& /*button*/) {
    _animator->SetTrigger("Bump");
    // An empty stock still gives a scroll while it refills.
    if (_sigilTable->CurrentScroll() || (_stock->Count() == 0 && !_stock->IsRefilling())) return;
    _sigilTable->AddScroll();
    _stock->Take();
}

}  // namespace Fizzwick2
