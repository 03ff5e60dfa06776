/*
 * Places children in a row, column or grid. Arrange is the shared pass for one axis: it sizes the
 * group if that follows its content, lets Plan give each member a start and a length, turns these
 * into positions, and writes them out if something changed. Span tells how long the content is,
 * for the group's own size and for any parent group that asks.
 */
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {
namespace {

bool IgnoresLayout(const GameObject& object) {
    const Ref<LayoutElement> element = object.GetComponent<LayoutElement>();
    return element && element->IgnoresLayout();
}

void Resize(GameObject& object, Axis axis, float length) {
    const Ref<ContentSized> content = object.GetComponent<ContentSized>();
    // Apply records the length it sets, so a child that follows its content still does so after
    // the group resizes it.
    content ? content->autoSize.Apply(object, axis, length) : AutoSize::Resize(object, axis, length);
}

}  // namespace

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

Padding Padding::FromNode(const Node& node) {
    if (node.Size() == 4) return {node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat(), node[3].AsFloat()};
    const Vec2 both = ReadVec2(node);
    return {both.x, both.y, both.x, both.y};
}

bool LayoutGroup::Manages(const GameObject& object) {
    const Ref<LayoutGroup> group = object.Parent() ? object.Parent()->GetComponent<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() && !IgnoresLayout(object);
}

void LayoutGroup::Arrange(Axis axis) {
    GameObject& object = *Owner();
    // Inside another group, the size is that group's to decide.
    if (autoSize.Follows(object, axis) && !Manages(object))
        autoSize.Apply(object, axis, DemandOf(object, axis).preferred);

    _planned.clear();
    for (const Ref<GameObject>& child : Members()) _planned.push_back({child});
    Plan(axis, Room(axis), _planned);
    const Rect rect = object.LocalRect();
    for (Slot& slot : _planned) {
        // Slots count down from the top while y grows upward: with the top at 100, padding 10,
        // start 20 and length 30, the low edge is 40.
        const float lowEdge = axis == AxisX ? rect.min.x + _padding.left + slot.start
                                            : rect.max.y - _padding.top - slot.start - slot.length;
        slot.position = lowEdge + slot.length * slot.child->Pivot()[axis];
    }
    // Kept per axis, because the width and height passes share _planned.
    if (_planned == _applied[axis] && rect.Size()[axis] == _appliedSize[axis]) return;

    _applied[axis] = _planned;
    _appliedSize[axis] = rect.Size()[axis];
    for (const Slot& slot : _planned) {
        Resize(*slot.child, axis, slot.length);
        Vec2 position = slot.child->LocalPosition();
        position[axis] = slot.position;
        slot.child->SetLocalPosition(position);
    }
}

// Returns a buffer that the next call on the same group refills, so don't hold on to it.
const std::vector<Ref<GameObject>>& LayoutGroup::Members() const {
    _members.clear();
    for (int i = 0; i < Owner()->ChildCount(); ++i) {
        const Ref<GameObject> child = Owner()->Child(i);
        if (child->IsActiveSelf() && !IgnoresLayout(*child)) _members.push_back(child);
    }
    return _members;
}

float LayoutGroup::Lead(Axis axis, float spare) const {
    // An alignment y of 1 is the top, where no spare room goes before the children.
    return spare * (axis == AxisX ? PointOf(_align).x : 1 - PointOf(_align).y);
}

Demand LineLayout::TotalDemand() const {
    const auto& members = Members();
    // The size is unsigned, so 0 - 1 would wrap around for an empty group.
    const float gaps = members.empty() ? 0 : _spacing * static_cast<float>(members.size() - 1);
    Demand total{gaps, gaps};
    for (const Ref<GameObject>& child : members) {
        const Demand demand = DemandOf(*child, _along);
        total = {total.min + demand.min, total.preferred + demand.preferred, total.flexible + demand.flexible};
    }
    return total;
}

float LineLayout::Span(Axis axis) const {
    if (axis == _along) return TotalDemand().preferred;
    float widest = 0;
    for (const Ref<GameObject>& child : Members()) widest = std::max(widest, DemandOf(*child, axis).preferred);
    return widest;
}

void LineLayout::Plan(Axis axis, float room, std::vector<Slot>& slots) const {
    if (axis != _along) {
        for (Slot& slot : slots) {
            const Demand demand = DemandOf(*slot.child, axis);
            const bool fills = _stretch || demand.flexible > 0;
            // A demand of 25 to 60 gets 60 in a room of 100, 40 in 40, and 25 in 10, where it
            // sticks out.
            slot.length = fills ? room : std::clamp(room, demand.min, demand.preferred);
            slot.start = Lead(axis, room - slot.length);
        }
        return;
    }

    const Demand total = TotalDemand();
    // Children give up room in proportion to what they can lose. With demands of 25 to 100 and a
    // fixed 100, a room of 170 grants (170 - 125) / 75 = 0.6, so they get 70 and 100. Equal totals
    // skip the division by zero.
    const float granted = total.min < total.preferred ? InverseLerp(total.min, total.preferred, room) : 1;
    const float spare = room - Lerp(total.min, total.preferred, granted);
    // A spare 90 between flexible shares of 1 and 2 adds 30 and 60. Nothing is then left to align,
    // so the line starts at 0.
    const float perShare = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;
    float next = perShare > 0 ? 0 : Lead(axis, spare);
    for (Slot& slot : slots) {
        const Demand demand = DemandOf(*slot.child, axis);
        slot.start = next;
        slot.length = Lerp(demand.preferred, demand.min, 1 - granted) + demand.flexible * perShare;
        next += slot.length + _spacing;
    }
}

int Grid::ColumnCount() const {
    if (_columns > 0) return _columns;
    // The width comes from the columns here, so it can't decide their number: everything goes in
    // one row. At least 1, as callers divide by it.
    if (autoSize.Follows(*Owner(), AxisX) && !Manages(*Owner())) return std::max(static_cast<int>(Members().size()), 1);
    constexpr float Slack = 0.01f;
    // The last column has no gap after it, hence the extra spacing: cells of 100 with gaps of 10
    // fit three times in 320, as 330 / 110. The slack keeps a rounding error from losing a column.
    return std::max(FloorToInt((Room(AxisX) + _spacing.x + Slack) / (_cellSize.x + _spacing.x)), 1);
}

float Grid::LengthOf(int cells, Axis axis) const {
    return cells > 0 ? static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

float Grid::Span(Axis axis) const {
    const int columns = ColumnCount();
    const int count = static_cast<int>(Members().size());
    // Rounds up: 7 members in 3 columns make (7 + 2) / 3 = 3 rows.
    return LengthOf(axis == AxisX ? std::min(count, columns) : (count + columns - 1) / columns, axis);
}

void Grid::Plan(Axis axis, float room, std::vector<Slot>& slots) const {
    const int columns = ColumnCount();
    const int count = static_cast<int>(slots.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Each row is aligned by its own number of cells, so with 7 members in 3 columns the last
        // one is aligned alone.
        const int cells = axis == AxisX ? std::min(count - row * columns, columns) : (count + columns - 1) / columns;
        const auto index = static_cast<float>(axis == AxisX ? i % columns : row);
        slots[i].start = Lead(axis, room - LengthOf(cells, axis)) + index * (_cellSize[axis] + _spacing[axis]);
        slots[i].length = _cellSize[axis];
    }
}

void Grid::Check() const {
    Require(_cellSize.x > 0 && _cellSize.y > 0, "a grid's cellSize must be above 0");
}

}  // namespace Engine
