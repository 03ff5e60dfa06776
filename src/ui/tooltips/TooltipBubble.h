#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "ui/icons/IconImage.h"

namespace Fizzwick2 {

/// A speech bubble that pops up beside what was pressed, with one text or a list of rows.
class TooltipBubble : public Component {
public:
    void ShowTooltip();
    void HideTooltip();
    /// Hides it again after real seconds.
    void ShowTooltipTimed(float seconds);
    /// For a press: hides a shown bubble and shows a hidden one.
    void OnShowTooltip();
    void StopCurrentAnimation() { _animationRoutine.Stop(); }
    static void HideLastTooltip();
    bool IsShown() const { return _shown; }

    void SetTooltip(std::string text);
    bool HasTooltip() const { return !_tooltips.empty(); }
    void ClearTooltips();
    void AddTooltipInfo(std::string label, float labelWidth = 0);
    void AddTooltipInfo(std::string label, const IconSprite* icon, IconSpriteSize size, std::string value,
                        float labelWidth = 0, std::optional<Color> valueColor = {});
    void AddTooltipObject(Ref<GameObject> row);
    void ChangeItemTemplate(Asset<Prefab> rowTemplate) { _itemTemplate = std::move(rowTemplate); }

private:
    void Start() override;
    void OnDisable() override { _shown = false; }
    void BecomeLast();
    Routine Scale(float from, float to);
    Routine HideAfter(float seconds);

    static inline Ref<TooltipBubble> _lastTip;

    Asset<Prefab> _itemTemplate;
    Ref<GameObject> _spawnRoot;  ///< Holds the rows; by default the bubble itself.
    bool _showUnique = true;     ///< Showing this one hides the last.
    Ref<Label> _tooltipText;     ///< May be absent.

    bool _shown = false;
    RoutineHandle _timeRoutine;
    RoutineHandle _animationRoutine;
    std::vector<Ref<GameObject>> _tooltips;

    REFLECT(TooltipBubble, Component, _itemTemplate, _spawnRoot, _showUnique, _tooltipText, ShowTooltip, HideTooltip,
            ShowTooltipTimed, OnShowTooltip);
};

}  // namespace Fizzwick2
