/*
 * Shows and hides a bubble by scaling its object, and fills it with rows that it owns until they
 * are cleared. The static _lastTip links the bubbles: one that becomes the last hides the one
 * before it. Each bubble runs up to two routines, one for the scaling and one for a timed hide,
 * and both showing and hiding stop the timer first. The flag _shown tells what was last asked for,
 * so it is already false while the bubble shrinks.
 */
#include "ui/tooltips/TooltipBubble.h"

#include "ui/audio/AudioManager.h"
#include "ui/tooltips/TooltipRows.h"

namespace Fizzwick2 {

namespace {

constexpr float PopSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(TooltipBubble);

void TooltipBubble::Start() {
    // The bubble may have been shown before its Start runs, and its scale then belongs to the pop.
    if (!_shown) Owner()->SetLocalScale(0);
}

void TooltipBubble::ShowTooltip() {
    _timeRoutine.Stop();
    // If this is already the last bubble, BecomeLast hides it and clears _shown, so a unique
    // bubble pops up anew instead of returning below.
    if (_showUnique) BecomeLast();
    if (_shown) return;

    AudioManager::Get().PlaySFX(AudioId::TooltipShow);
    Owner()->SetActive(true);
    _shown = true;
    // Under an inactive parent there is no pop to play, so the full scale is set at once.
    if (!Owner()->IsActiveInHierarchy()) return Owner()->SetLocalScale(1);
    RestartRoutine(_animationRoutine, Scale(0, 1));
}

void TooltipBubble::HideTooltip() {
    _timeRoutine.Stop();
    _shown = false;
    if (!Owner()->IsActiveInHierarchy()) return Owner()->SetActive(false);
    // Starts from the present scale, so a bubble hidden halfway through its pop shrinks from there
    // without a jump.
    RestartRoutine(_animationRoutine, Scale(Owner()->LocalScale().x, 0));
}

void TooltipBubble::ShowTooltipTimed(float seconds) {
    BecomeLast();
    // Makes ShowTooltip run in full even for a bubble that is shown and not unique.
    _shown = false;
    ShowTooltip();
    // Comes after ShowTooltip, which would stop a timer started earlier.
    if (Owner()->IsActiveInHierarchy()) RestartRoutine(_timeRoutine, HideAfter(seconds));
}

void TooltipBubble::OnShowTooltip() {
    _shown ? HideTooltip() : ShowTooltip();
}

void TooltipBubble::HideLastTooltip() {
    if (const Ref<TooltipBubble> last = std::exchange(_lastTip, nullptr)) last->HideTooltip();
}

void TooltipBubble::BecomeLast() {
    HideLastTooltip();
    _lastTip = this;
}

Routine TooltipBubble::Scale(float from, float to) {
    // Unscaled time keeps the pop going when game time is slowed or stopped.
    for (float elapsed = 0; elapsed < PopSeconds; elapsed += Time::UnscaledDelta()) {
        Owner()->SetLocalScale(Lerp(from, to, elapsed / PopSeconds));
        co_await NextFrame();
    }
    // The loop ends without having set the end scale, so it is set here; a bubble shrunk to 0 is
    // then deactivated too.
    Owner()->SetLocalScale(to);
    Owner()->SetActive(to > 0);
}

Routine TooltipBubble::HideAfter(float seconds) {
    co_await RealSeconds(seconds);
    // HideTooltip stops _timeRoutine, which is this very routine, so it has to be the last step.
    HideTooltip();
}

void TooltipBubble::SetTooltip(std::string text) {
    if (_tooltipText) _tooltipText->SetText(std::move(text));
}

void TooltipBubble::ClearTooltips() {
    // The list is emptied before the rows are destroyed, so HasTooltip is already false by then.
    for (const Ref<GameObject>& row : std::exchange(_tooltips, {})) DestroyImmediate(row);
}

void TooltipBubble::AddTooltipInfo(std::string label, float labelWidth) {
    AddTooltipInfo(std::move(label), nullptr, IconSpriteSize::SmallSprite, {}, labelWidth);
}

void TooltipBubble::AddTooltipInfo(std::string label, const IconSprite* icon, IconSpriteSize size, std::string value,
                                   float labelWidth, std::optional<Color> valueColor) {
    const auto row = Instantiate<TooltipBubbleItem>(_itemTemplate);
    row->SetContent(std::move(label), icon, size, std::move(value), labelWidth);
    if (valueColor) row->SetValueColor(*valueColor);
    AddTooltipObject(row->Owner());
}

void TooltipBubble::AddTooltipObject(Ref<GameObject> row) {
    row->SetParent(_spawnRoot ? _spawnRoot : Owner(), false);
    row->SetLocalScale(1);
    _tooltips.push_back(row);
}

}  // namespace Fizzwick2
