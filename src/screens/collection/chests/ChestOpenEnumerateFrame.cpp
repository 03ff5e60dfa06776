/*
 * Runs the chest show as a state machine: _phase decides what a tap means, and _performance holds
 * the main routine that is playing. Drop leads into the first RevealNext, later taps reveal
 * another card or cut the current one short through CompleteCard, and ShowSummary follows the
 * last. The number of cards in _drawItems doubles as the position in _drawOrder, so a card has to
 * be added exactly once per reward. Until Initialize has built the chest and the order, a tap does
 * no more than hide the start label.
 */
#include "screens/collection/chests/ChestOpenEnumerateFrame.h"

#include "engine/core/Format.h"
#include "framework/motion/Lerper.h"
#include "screens/collection/CastDisplay.h"
#include "ui/audio/AudioManager.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

constexpr float FlashSeconds = 0.5f;

const Vec2 ChestLeap{0, 150};
constexpr float LeapSeconds = 0.2f;
constexpr float SlamPause = 0.5f;
constexpr float ShakePause = 0.25f;

const Vec2 DrawItemGap{275, 0};
constexpr float ItemMoveDuration = 0.125f;
constexpr float RiseDuration = 0.15f;
constexpr float RiseScale = 2;
constexpr float StandbyDuration = 0.125f;
constexpr float LandDuration = 0.1f;

constexpr float LastCardPause = 0.5f;
constexpr float PullSeconds = 0.25f;
constexpr float SweepSeconds = 0.42f;
constexpr float EmptyStagePause = 0.125f;
const Vec2 BackgroundDrift{0, 0.125f};

Routine Move(Ref<GameObject> object, Vec2 to, float seconds, Curve curve) {
    return Lerper::LerpingAnchoredPosition(object, object->AnchoredPosition(), to, seconds, curve);
}

}  // namespace

REGISTER_COMPONENT(ChestOpenEnumerateFrame);

void ChestOpenEnumerateFrame::Initialize(const ChestDrawResult& result, Callback onFinished) {
    // Has to come first: it destroys the last chest before _chest is overwritten, and stops
    // routines that would still move the old objects.
    ClearStage();
    _onFinished = std::move(onFinished);
    _drawOrder = CreateDrawList(result);
    _phase = Phase::Closed;

    _chestNameText->SetText(Translate(result.type));
    _chest = Instantiate<ChestAnimation>(_chestTemplates.at(result.type), _chestParent);
    _chest->Owner()->SetAnchoredPosition(_chestStart);
    StartRoutine(
        Lerper::LerpingColor(_whiteOverlay, Color::White(), Lerper::whiteClear, FlashSeconds, Curve::EaseOutSine));
    AudioManager::Get().PlaySFX(AudioId::ChestAppear);
}

void ChestOpenEnumerateFrame::ClearStage() {
    StopAllRoutines();
    if (_chest) DestroyImmediate(_chest->Owner());
    for (const Ref<ChestDrawItem>& card : std::exchange(_drawItems, {})) DestroyImmediate(card->Owner());
    _chestParent->SetAnchoredPosition(_chestStartPosition);
    _summaryArea->Owner()->SetAnchoredPosition(_summaryStartPosition);
    _banner->SetAnchoredPosition({0, _bannerStartY});
    _lightRays->SetActive(false);
    _itemsRemainingText->Owner()->SetActive(false);
    _startLabel->SetActive(true);
    _tally->HideGroups();
    _confetti->Clear();
}

void ChestOpenEnumerateFrame::OnScreenTapped() {
    _startLabel->SetActive(false);
    switch (_phase) {
        case Phase::Closed: return Perform(Drop());
        // Perform is about to stop Drop, perhaps in mid-air, so the chest is put in its landing
        // place here.
        case Phase::Dropping: Slam(); [[fallthrough]];
        case Phase::Shaking: return Perform(RevealNext());
        case Phase::CardMoving: return CompleteCard();
        case Phase::Landed: return Perform(_drawItems.size() < _drawOrder.size() ? RevealNext() : ShowSummary());
        // Phase and callback are both cleared before the call, so a second tap can't repeat it,
        // and the callback may start the next chest through Initialize without having its state
        // overwritten.
        case Phase::SummaryShown: _phase = Phase::Finished; return std::exchange(_onFinished, {})();
        case Phase::Sliding:
        case Phase::SummaryMoving:
        case Phase::Finished: return;
    }
}

Routine ChestOpenEnumerateFrame::Drop() {
    _phase = Phase::Dropping;
    AudioManager::Get().PlaySFX(AudioId::ChestOpen);
    _chest->Rise();
    co_await Move(_chest->Owner(), _chestStart + ChestLeap, LeapSeconds, Curve::EaseOutExp);
    co_await Move(_chest->Owner(), _chestEnd, LeapSeconds, Curve::EaseInExp);
    Slam();
    co_await Seconds(SlamPause);

    _phase = Phase::Shaking;
    _chest->Shake();
    co_await Seconds(ShakePause);
    // Awaited and not passed to Perform, which would stop the very routine this runs in.
    co_await RevealNext();
}

void ChestOpenEnumerateFrame::Slam() {
    _chest->Owner()->SetAnchoredPosition(_chestEnd);
    _chest->Slam();
}

Routine ChestOpenEnumerateFrame::RevealNext() {
    _phase = Phase::Sliding;
    _lightRays->SetActive(false);
    _tally->HideGroups();
    if (!_drawItems.empty()) co_await SlideCardsAside();

    // Set only after the slide: until then the last card in _drawItems is the previous one, and a
    // tap would make CompleteCard finish that one again.
    _phase = Phase::CardMoving;
    _cardWasHurried = false;
    // The count before the new card is added is the index of its reward: with 2 cards out, this is
    // _drawOrder[2], the third.
    const ChestDrawTypeInfo reward = _drawOrder[_drawItems.size()];
    const auto card = _drawItems.emplace_back(Instantiate<ChestDrawItem>(_cardTemplate, _chestParent));
    card->Initialize(reward);
    _chest->PopUp();
    _itemsRemainingText->Owner()->SetActive(true);
    _itemsRemainingText->SetText(Format(Translate("chest.items.remaining"), _drawOrder.size() - _drawItems.size()));
    _rewardNameText->SetText(ChestDrawItem::NameOf(reward.drawType));
    const bool isPatron = reward.drawType == ChestDrawType::PatronToken;
    AudioManager::Get().PlaySFX(isPatron ? AudioId::ChestRevealPatron : AudioId::ChestRevealResource);
    co_await RaiseCard(card->Owner());

    card->SetFinalState(false);
    _lightRays->SetActive(true);
    _tally->StartCountUp(reward, card->Owner()->Position());
    _phase = Phase::Landed;
}

Routine ChestOpenEnumerateFrame::SlideCardsAside() {
    Vec2 place = _cardEnd;
    for (auto card = _drawItems.rbegin(); card != _drawItems.rend(); ++card) {
        // Goes from newest to oldest: with three cards out, the newest moves to 275 along x from
        // _cardEnd, the next to 550 and the oldest to 825.
        StartRoutine(Move((*card)->Owner(), place += DrawItemGap, ItemMoveDuration, Curve::EaseOutExp));
    }
    co_await Seconds(ItemMoveDuration);
}

Routine ChestOpenEnumerateFrame::RaiseCard(Ref<GameObject> card) {
    co_await Lerper::Lerping(card, RiseDuration, Curve::Linear, [&](float time) {
        const float rise = Lerper::Evaluate(Curve::EaseInExp, time);
        // The turn starts fast and the rise slowly, so most of the spin happens while the card is
        // small. At the end the turn is a full 360 degrees, whose cosine is 1, so the card stands
        // at scale 2, where the landing picks it up.
        const float turn = glm::radians(360 * Lerper::Evaluate(Curve::EaseOutExp, time));
        card->SetAnchoredPosition(Lerp(_cardStart, _cardEnd, rise));
        // Seen from the front, a turn about the upright axis only narrows it.
        card->SetLocalScale(Vec2(std::cos(turn), 1) * RiseScale * rise);
    });
    co_await Seconds(StandbyDuration);
    co_await Lerper::LerpingScale(card, Vec2(RiseScale), {1, 1}, LandDuration, Curve::EaseInExp);
}

void ChestOpenEnumerateFrame::CompleteCard() {
    // Stopped first, or the routine would go on scaling the card and then start the count-up over
    // the final amount.
    _performance.Stop();
    _phase = Phase::Landed;
    _cardWasHurried = true;
    ChestDrawItem& card = *_drawItems.back();
    card.Owner()->SetLocalScale(1);
    card.Owner()->SetAnchoredPosition(_cardEnd);
    card.SetFinalState(true);
    _tally->ShowFinal(_drawOrder[_drawItems.size() - 1]);
}

Routine ChestOpenEnumerateFrame::ShowSummary() {
    _phase = Phase::SummaryMoving;
    _lightRays->SetActive(false);
    _tally->StopCountUp();
    _tally->HideGroups();
    // RevealNext resets the flag for each card, so it tells of the last one only.
    if (!_cardWasHurried) co_await Seconds(LastCardPause);

    _chest->Exit();
    co_await Move(_chestParent, _chestPullPosition, PullSeconds, Curve::EaseOutExp);
    co_await Move(_chestParent, _chestEndPosition, SweepSeconds, Curve::EaseInExp);
    co_await Seconds(EmptyStagePause);

    _itemsRemainingText->Owner()->SetActive(false);
    // The chest parent has been swept to its end position by now, so the cards have to leave it to
    // come in with the summary.
    for (const Ref<ChestDrawItem>& card : _drawItems) card->Owner()->SetParent(_summaryArea->Owner(), false);
    const int count = static_cast<int>(_drawItems.size());
    _summaryArea->SetColumns(SummaryColumns(count));
    // Fewer columns than cards means more than one row: 6 cards in 3 columns would take
    // _bannerEndYDouble, 330 by default.
    const float bannerY = SummaryColumns(count) < count ? _bannerEndYDouble : _bannerEndYSingle;
    StartRoutine(Move(_banner, {0, bannerY}, SweepSeconds, Curve::SmootherStep));
    co_await Move(_summaryArea->Owner(), _summaryEndPosition, SweepSeconds, Curve::EaseInExp);

    _scrollingBG->StartScroll(BackgroundDrift);
    AudioManager::Get().PlayLongSFX(AudioId::Cheer);
    _confetti->Play();
    // Set last, so that taps are ignored until the summary is in place.
    _phase = Phase::SummaryShown;
}

}  // namespace Fizzwick2
