/*
 * Switches a button, its colours and its optional roots in one call, so they cannot disagree.
 * SetColor alone tints the images and texts and lasts until the next SetActive.
 */
#include "ui/widgets/SelectableGroup.h"

namespace Fizzwick2 {

void SelectableGroup::SetActive(bool active) const {
    button->SetInteractable(active);
    SetColor(active ? activeColor : inactiveColor);
    if (defaultRoot) defaultRoot->SetActive(active);
    if (disabledRoot) disabledRoot->SetActive(!active);
}

void SelectableGroup::SetColor(Color color) const {
    for (const Ref<Graphic>& image : images) image->SetColor(color);
    for (const Ref<Label>& label : text) label->SetColor(color);
}

}  // namespace Fizzwick2
