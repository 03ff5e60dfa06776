/*
 * Works out the room an object asks for along one axis. DemandOf starts from the present size or
 * the content's length, and an enabled LayoutElement then changes the result in Adjust.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/layout/Fitters.h"

namespace Engine {
namespace {

/// How much of its length content that can shrink insists on.
constexpr float LeastShare = 0.25f;

// A fitter makes the content count even for an object that was given a size.
bool TakesContentSize(const GameObject& object, const ContentSized& content, Axis axis) {
    if (content.autoSize.Follows(object, axis)) return true;
    const Ref<ContentSizeFitter> fitter = object.GetComponent<ContentSizeFitter>();
    return fitter && fitter->Fits(axis);
}

}  // namespace

REGISTER_COMPONENT(LayoutElement);

Demand DemandOf(const GameObject& object, Axis axis) {
    const Ref<ContentSized> content = object.GetComponent<ContentSized>();
    const bool ownSize = !content || !TakesContentSize(object, *content, axis);
    const float length = ownSize ? object.Size()[axis] : content->ContentLength(axis);
    // Content 200 long that can shrink asks for at least 50 and prefers 200; otherwise both are
    // 200.
    const Demand demand{.min = !ownSize && content->CanShrink() ? length * LeastShare : length, .preferred = length};
    const Ref<LayoutElement> element = object.GetComponent<LayoutElement>();
    return element && element->IsEnabled() ? element->Adjust(demand, axis, ownSize) : demand;
}

Demand LayoutElement::Adjust(Demand demand, Axis axis, bool ownSize) const {
    const float preferred = axis == AxisX ? _preferredWidth : _preferredHeight;
    const float min = axis == AxisX ? _minWidth : _minHeight;
    demand.flexible = axis == AxisX ? _flexibleWidth : _flexibleHeight;
    // A flexible object's own size is only what it was given last time.
    if (demand.flexible > 0 && ownSize) demand.min = demand.preferred = 0;
    if (preferred >= 0) demand.min = demand.preferred = preferred;
    if (axis == AxisX && _maxWidth >= 0) demand.preferred = std::min(demand.preferred, _maxWidth);
    // An explicit minimum beats the maximum: preferred 300, maximum 200 and minimum 250 end with
    // both at 250. The result always has min at or below preferred, which the std::clamp in
    // LineLayout::Plan needs.
    demand.min = min >= 0 ? min : std::min(demand.min, demand.preferred);
    demand.preferred = std::max(demand.preferred, demand.min);
    return demand;
}

}  // namespace Engine
