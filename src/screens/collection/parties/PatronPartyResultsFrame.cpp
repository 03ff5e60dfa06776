/*
 * Stages the reveal of a party's guests and then their summary. SetResults sorts the guests and
 * prepares the stage and the cards, so it has to come before Show, which starts RunStage. Guests
 * leave _queue one by one to walk to the centre, dance and be revealed, and OnNextClicked hurries
 * the current step or calls the next guest. _performance holds the step in progress and is stopped
 * before another begins. Once _done is set, RunStage clears the stage and brings in the cards.
 */
#include "screens/collection/parties/PatronPartyResultsFrame.h"

#include "engine/core/Random.h"
#include "framework/motion/Lerper.h"
#include "screens/collection/CastDisplay.h"
#include "screens/collection/CollectionSignals.h"
#include "screens/map/MapSignals.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {
namespace {

constexpr float QueuedScale = 0.7f;
constexpr Color BackColor{0.1f, 0.1f, 0.1f, 1};
constexpr Color FrontColor{0.25f, 0.25f, 0.25f, 1};
constexpr Color FocusedColor{0.35f, 0.35f, 0.35f, 1};
constexpr Span SwayOffset{0.5f, 1.75f};
const Vec2 WaistToFloor{0, -PixelsPerUnit};

constexpr float FadeSeconds = 0.5f;
constexpr float WalkSeconds = 1;
constexpr float RevealSoundDelay = 0.35f;
constexpr float ExitSeconds = 4;
constexpr float SummaryCardGap = 0.0625f;

// The result carries only the guest's key, so the rarity is looked up. It serves as the sort key
// as well as for the cards.
PatronRarity RarityOf(const PatronDrawResult& result) {
    return PatronDataController::Get().GetPatronRarityForSaveKey(result.key);
}

void DestroyChildren(const GameObject& parent) {
    for (const Ref<GameObject>& child : parent.Children()) DestroyImmediate(child);
}

}  // namespace

REGISTER_COMPONENT(PatronPartyResultsFrame);

void PatronPartyResultsFrame::SetResults(PatronPartyType partyType, std::vector<PatronDrawResult> results) {
    _results = std::move(results);
    // Highest rarity first. Guests are called from the back of the queue, so the highest comes
    // last on stage but first in the summary. Equals keep their drawn order in the list.
    std::ranges::stable_sort(_results, std::greater(), RarityOf);
    _done = false;
    // Has to come before the lines below, because it switches _stageControls off.
    ClearStage();
    _stageControls->SetActive(true);
    _startHint->SetActive(true);
    _summary->SetActive(false);
    _tapAnywhereButton->SetActive(false);

    const PartyDisplayReference party = PatronDataController::Get().GetPartyReference(partyType);
    _summaryTitle->SetTerm(party.resultsTitle);
    DressStage(party.partyAssets);
    CreateSummaryCards();
}

void PatronPartyResultsFrame::DressStage(const PatronPartyAsset& art) {
    const auto dress = [&](const std::vector<Ref<Image>>& images, const std::string& key) {
        for (const Ref<Image>& image : images) {
            // A party without a key for a piece of scenery hides those images, which may still
            // show the last party's art.
            image->Owner()->SetActive(!key.empty());
            if (!key.empty()) image->SetSprite(art.GetSprite(key));
        }
    };
    dress(_arches, art.archKey);
    dress(_tables, art.tableKey);
    dress(_plants, art.plantKey);
}

void PatronPartyResultsFrame::CreateSummaryCards() {
    DestroyChildren(*_summaryRoot->Owner());
    // The entries refer to the cards just destroyed, so both go together. The new ones follow the
    // order of _results.
    _items.clear();
    _summaryRoot->SetColumns(SummaryColumns(static_cast<int>(_results.size())));
    for (const PatronDrawResult& result : _results) {
        const auto card = _items.emplace_back(Instantiate<PatronPartyResultItem>(_cardTemplate, _summaryRoot->Owner()));
        card->SetDrawResult(result, RarityOf(result));
        if (result.type != PatronDrawType::KnownPatrons) Publish<RefreshPatronNotif>();
    }
}

void PatronPartyResultsFrame::Show(Callback onShown) {
    PartyPage::Show(std::move(onShown));
    StartRoutine(
        Lerper::LerpingColor(_whiteOverlay, Color::White(), Lerper::whiteClear, FadeSeconds, Curve::EaseInExp));
    // Runs beside the fade from white, so the figures are already being placed while the overlay
    // clears.
    StartRoutine(RunStage());
}

Routine PatronPartyResultsFrame::RunStage() {
    CreateFigures();
    AudioManager::Get().PlayPartyBGM();
    co_await Until([this] { return _done; });
    ClearStage();
    co_await ShowSummary();
}

void PatronPartyResultsFrame::CreateFigures() {
    const int count = static_cast<int>(_results.size());
    for (int n = 0; n < count; ++n) {
        // Runs from 0 at the back to 1 at the front: five guests get 0, 0.25, 0.5, 0.75 and 1. A
        // lone guest gets 0, which avoids dividing by zero. It sets both the height in the queue
        // area and the shade.
        const float nearness = count > 1 ? static_cast<float>(n) / static_cast<float>(count - 1) : 0;
        const auto figure = _queue.emplace_back(Instantiate<PatronPartyVisual>(_figureTemplate, _figureContainer));
        figure->Owner()->SetAnchoredPosition(
            {Random::Range(_queueArea.min.x, _queueArea.max.x), Lerp(_queueArea.max.y, _queueArea.min.y, nearness)});
        figure->Owner()->SetLocalScale(QueuedScale);
        figure->Initialize(_results[n]);
        // Every second guest gets a random offset from 0.5 to 1.75, so that neighbours do not sway
        // in step.
        figure->Idle(n % 2 == 1 ? Random::Range(SwayOffset.min, SwayOffset.max) : 0);
        figure->FadeIn(Lerp(BackColor, FrontColor, nearness));
    }
    _counterText->SetText(std::to_string(count));
}

void PatronPartyResultsFrame::ClearStage() {
    // The routine moves the current guest, so it stops before the figures are destroyed. The
    // reveal effect is a child of the same container and goes with them.
    _performance.Stop();
    _info->Hide();
    _stageControls->SetActive(false);
    _queue.clear();
    DestroyChildren(*_figureContainer);
}

Routine PatronPartyResultsFrame::ShowSummary() {
    _summary->SetActive(true);
    StartRoutine(Lerper::LerpingColor(_blackOverlay, Color::Clear(), Lerper::blackTranslucent, FadeSeconds));
    for (const Ref<PatronPartyResultItem>& card : _items) {
        // Sixteen cards take one second to start at this gap.
        co_await Seconds(SummaryCardGap);
        card->Show();
    }
    co_await Seconds(FadeSeconds);  // So that the taps which hurried the guests along do not close it unseen.
    _tapAnywhereButton->SetActive(true);
}

void PatronPartyResultsFrame::OnBackKey() {
    // The button is switched on at the end of ShowSummary. Until then the back key acts as a tap,
    // and while the cards come in that tap does nothing because _done is set.
    _tapAnywhereButton->IsActiveSelf() ? DidPressBack() : OnNextClicked();
}

void PatronPartyResultsFrame::OnNextClicked() {
    if (_done) return;
    _startHint->SetActive(false);
    // Nobody is on stage at the first tap, so it only calls a guest.
    if (!_currentVisual) return CallNextGuest();

    // Ends the walk or the wait inside Dance. Otherwise the stopped step would go on to reveal the
    // guest a second time.
    _performance.Stop();
    if (_currentVisual->State() == PatronPartyVisualState::Walking) {
        // The walk is cut short, and Dance itself puts the guest where the walk would have ended.
        _performance = StartRoutine(Dance());
    } else if (_currentVisual->State() == PatronPartyVisualState::Revealing) {
        Reveal(true);
    } else {
        _info->Hide();
        DestroyImmediate(_currentRevealVFX->Owner());
        const auto leaving = std::exchange(_currentVisual, nullptr);
        // Runs on the leaving guest and outside _performance, so the next tap can stop the new
        // guest's act without halting this one on the way out. _currentVisual is emptied first, as
        // CallNextGuest fills it again.
        leaving->StartRoutine(SendOff(leaving));
        CallNextGuest();
    }
}

void PatronPartyResultsFrame::CallNextGuest() {
    if (_queue.empty()) return SkipSequence();
    _currentVisual = _queue.back();
    _queue.pop_back();
    // Counts those still waiting, without the guest just called: a party of five goes from 5 to 4
    // here.
    _counterText->SetText(std::to_string(_queue.size()));
    _performance = StartRoutine(WalkToCenter());
}

Routine PatronPartyResultsFrame::WalkToCenter() {
    PatronPartyVisual& guest = *_currentVisual;
    // Taken once before moving, as the place in the queue was random and each step blends from it.
    const Vec2 start = guest.Owner()->AnchoredPosition();
    guest.Walk();
    co_await Lerper::Lerping(_currentVisual, WalkSeconds, Curve::Linear, [&](float share) {
        guest.Owner()->SetLocalScale(Lerp(QueuedScale, 1.0f, share));
        guest.Owner()->SetAnchoredPosition(Lerp(start, _center, share));
        guest.SetColor(Lerp(guest.GetBaseColor(), FocusedColor, share));
    });
    co_await Dance();
}

Routine PatronPartyResultsFrame::Dance() {
    const Ref<GameObject> guest = _currentVisual->Owner();
    // Repeats the end of the walk for a guest whose walk was interrupted. After a full walk these
    // lines change nothing.
    guest->SetLocalScale(1);
    guest->SetAnchoredPosition(_center);
    _currentVisual->SetColor(FocusedColor);
    _currentVisual->Dance();

    // The effect goes just behind the guest, and so in front of those who wait.
    const PatronRarity rarity = _currentVisual->Data().rarity;
    _currentRevealVFX = Instantiate<PatronGachaVFX>(_revealEffects.at(rarity), _figureContainer);
    _currentRevealVFX->Owner()->SetAnchoredPosition(_center + WaistToFloor);
    _currentRevealVFX->Owner()->SetSiblingIndex(guest->SiblingIndex());
    const bool isLegendary = rarity == PatronRarity::Legendary;
    AudioManager::Get().PlaySFXDelayed(isLegendary ? AudioId::PartyRevealLegendary : AudioId::PartyRevealCommon,
                                       RevealSoundDelay);
    // The effect sets the length of the dance. A tap in this time stops the routine, and
    // OnNextClicked calls Reveal in its place.
    co_await Seconds(_currentRevealVFX->Duration());
    Reveal(false);
}

// Reached from the end of Dance or from a tap, and needs the effect that Dance created. The flag
// matters to the burst alone.
void PatronPartyResultsFrame::Reveal(bool instant) {
    _currentRevealVFX->ShowBurst(instant);
    _currentVisual->Reveal();
    _info->Show(_currentVisual->DrawResult());
}

// The guest comes as a parameter because _currentVisual already stands for the next one, or for
// nobody, while this one walks out.
Routine PatronPartyResultsFrame::SendOff(Ref<PatronPartyVisual> guest) {
    const WalkMode mode = guest->Data().walkMode;
    // These two modes have no walk across the stage, so the guest vanishes without the four-second
    // exit.
    if (mode == WalkMode::None || mode == WalkMode::Custom) co_return guest->Vanish();
    guest->Exit();
    const Vec2 exit = mode == WalkMode::RightToLeft ? _leftExit : _rightExit;
    co_await Lerper::LerpingAnchoredPosition(guest->Owner(), _center, exit, ExitSeconds);
    // The figure is only hidden here and stays in _figureContainer until ClearStage destroys its
    // children.
    guest->Owner()->SetActive(false);
}

void PatronPartyResultsFrame::DidPressBack() {
    Publish<HidePartyResult>();
}

}  // namespace Fizzwick2
