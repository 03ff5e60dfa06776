#include "ui/bars/StretchBar.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(StretchBar);

void StretchBar::SetProgress(float progress) {
    _progress = std::isnan(progress) ? 0 : progress;
    UpdateRect(Lerp(_minValue, FullLength(), _progress));
}

void StretchBar::UpdateRect(float length) {
    _root->SetSize(_vertical ? Vec2(_root->Size().x, length) : Vec2(length, _root->Size().y));
    // A rounded fill cannot be drawn shorter than its ends, so an empty bar hides it.
    if (_root != Owner()) _root->SetActive(_progress > 0);
}

float StretchBar::FullLength() const {
    return _maxValue > 0 ? _maxValue : _root->Parent()->Size()[_vertical ? 1 : 0];
}

}  // namespace Fizzwick2
