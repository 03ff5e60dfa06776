/*
 * Times a result card's entrance, switches between its number, check and cross, and passes its
 * breakdown rows to the bubble.
 */
#include "screens/level/results/ResultsItem.h"

namespace Fizzwick2 {
namespace {

constexpr float BASE_TRANSITION_TIME = 0.25f;

}  // namespace

REGISTER_COMPONENT(ResultsItem);

void ResultsItem::Start() {
    // A delay of 0.3 triggers "Show" after 0.55 seconds. SetShowDelay must be called before Start,
    // which reads the delay once.
    Invoke([this] { _animator->SetTrigger("Show"); }, _showDelay + BASE_TRANSITION_TIME);
}

void ResultsItem::SetMode(ResultItemType type) {
    _text->Owner()->SetActive(type == ResultItemType::Text);
    _check->SetActive(type == ResultItemType::Check);
    _fail->SetActive(type == ResultItemType::Fail);
}

void ResultsItem::CountUp() {
    // At 0 no count starts, and the text stays as it is.
    if (_value != 0) StartIncrementing(_value);
}

void ResultsItem::AddToolTip(std::string label, const IconSprite* icon, std::string message,
                             std::optional<Color> color) {
    if (message == "0") return;
    _bubble->AddTooltipInfo(std::move(label), icon, IconSpriteSize::XSSprite, std::move(message), 0, color);
}

}  // namespace Fizzwick2
