#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "framework/Prelude.h"
#include "guidance/tutorial/TutorialSequence.h"

namespace Fizzwick2 {

/// A named rectangle that a step can leave lit, and point at.
class TutorialFadeItem : public Component {
public:
    /// Its object's name unless one is given.
    const std::string& Category() const { return _category.empty() ? Name() : _category; }
    bool IsLit() const { return _listed != _reverse; }
    void SetActive(bool listed) { _listed = listed; }

private:
    std::string _category;
    bool _reverse = false;  ///< Lit while it is not listed.
    bool _listed = false;

    REFLECT(TutorialFadeItem, Component, _category, _reverse);
};

/// Dims its rectangle except for soft-edged windows onto the lit items below it and the step's focus target.
class TutorialFade : public Graphic {
public:
    /// Names the step's focus target among the lit categories, wherever on the screens it is.
    static constexpr std::string_view FocusCategory = "focus";

    /// Shows the layer exactly when a listed category names one of its items, or the focus target.
    void SetFade(const TutorialFadeData& data);
    void SetExtraFade(std::string_view category);
    void SetVisible(bool visible) { _visible = visible; }
    /// Whether the layer is showing, or fading in.
    bool IsShown() const { return _visible; }

    /// Null when there is none.
    Ref<TutorialFadeItem> FindItem(std::string_view category) const;
    /// In the world: the lit items and the focus target, without the soft rims about them.
    std::vector<Rect> LitAreas() const;
    /// In the fade's units, given its place in the world: one soft-edged window onto each lit area.
    std::vector<Rect> Windows(const Affine& toWorld) const;

private:
    void Awake() override { _fadeItemList = GetComponentsInChildren<TutorialFadeItem>(true); }
    void Update() override;
    void Draw(Painter& painter, const Affine& toWorld, const Brush& brush) override;

    Asset<Sprite> _window;  ///< Sliced: as dim as the fade at its rim and clear inside.
    float _margin = 26;
    float _strength = 0.66f;

    std::vector<Ref<TutorialFadeItem>> _fadeItemList;
    bool _visible = false;

    REFLECT(TutorialFade, Graphic, _window, _margin, _strength);
};

}  // namespace Fizzwick2
