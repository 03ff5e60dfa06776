#pragma once

#include "engine/ui/layout/LayoutGroup.h"
#include "screens/collection/parties/PartyGuestInfo.h"
#include "screens/collection/parties/PatronPartyFrame.h"
#include "screens/collection/parties/PatronPartyResultItem.h"
#include "screens/collection/parties/PatronPartyVisual.h"

namespace Fizzwick2 {

/// The party itself. Its guests wait as silhouettes, and tap by tap each steps up, dances and is revealed, the rarest
/// last; then comes a summary. It only shows what has been credited and saved already.
class PatronPartyResultsFrame : public PartyPage {
public:
    void SetResults(PatronPartyType partyType, std::vector<PatronDrawResult> results);
    void Show(Callback onShown = {}) override;

    /// A tap on the stage: it ends the step that is under way, or starts the next.
    void OnNextClicked();
    void SkipSequence() { _done = true; }
    void DidPressBack() override;

private:
    void OnBackKey() override;
    void DressStage(const PatronPartyAsset& art);
    void CreateSummaryCards();
    Routine RunStage();
    void CreateFigures();
    void ClearStage();
    Routine ShowSummary();

    void CallNextGuest();
    Routine WalkToCenter();
    Routine Dance();
    void Reveal(bool instant);
    Routine SendOff(Ref<PatronPartyVisual> guest);

    Asset<Prefab> _figureTemplate;
    Asset<Prefab> _cardTemplate;
    OrderedMap<PatronRarity, Asset<Prefab>> _revealEffects;
    std::vector<Ref<Image>> _arches;
    std::vector<Ref<Image>> _tables;
    std::vector<Ref<Image>> _plants;
    Ref<GameObject> _figureContainer;
    // In the figure container.
    Rect _queueArea;
    Vec2 _center{};
    Vec2 _leftExit{};
    Vec2 _rightExit{};
    Ref<PartyGuestInfo> _info;
    Ref<GameObject> _stageControls;  ///< The counter, Skip, and the button that takes the taps.
    Ref<Label> _counterText;
    Ref<GameObject> _startHint;
    Ref<GameObject> _summary;
    Ref<Label> _summaryTitle;
    Ref<Grid> _summaryRoot;
    Ref<GameObject> _tapAnywhereButton;
    Ref<Image> _blackOverlay;
    Ref<Image> _whiteOverlay;

    std::vector<PatronDrawResult> _results;  ///< Rarest first.
    std::vector<Ref<PatronPartyResultItem>> _items;
    std::vector<Ref<PatronPartyVisual>> _queue;  ///< Called from the back of the list.
    Ref<PatronPartyVisual> _currentVisual;
    Ref<PatronGachaVFX> _currentRevealVFX;
    RoutineHandle _performance;  ///< The current guest's walk and dance.
    bool _done = false;

    REFLECT(PatronPartyResultsFrame, PartyPage, _figureTemplate, _cardTemplate, _revealEffects, _arches, _tables,
            _plants, _figureContainer, _queueArea, _center, _leftExit, _rightExit, _info, _stageControls, _counterText,
            _startHint, _summary, _summaryTitle, _summaryRoot, _tapAnywhereButton, _blackOverlay, _whiteOverlay,
            OnNextClicked, SkipSequence);
};

}  // namespace Fizzwick2
