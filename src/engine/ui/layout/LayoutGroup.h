#pragma once

#include <array>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

/// Written in content as one number, `[sides, top and bottom]` or `[left, top, right, bottom]`.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Padding FromNode(const Node& node);
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Places the active children of its object, which takes their size if it was given none. Children are only touched
/// when their places change, so they can be animated in between.
class LayoutGroup : public LayoutController, public ContentSized {
public:
    void SetPadding(const Padding& padding) { _padding = padding; }
    void SetAlignment(Alignment alignment) { _align = alignment; }

    /// Whether a group decides the size of `object`.
    static bool Manages(const GameObject& object);

    void Arrange(Axis axis) final;
    float ContentLength(Axis axis) const final { return _padding.Total()[axis] + Span(axis); }

protected:
    /// A child's stretch of one axis, measured from the left or from the top, inside the padding.
    struct Slot {
        Ref<GameObject> child;
        float start = 0;
        float length = 0;
        float position = 0;  ///< Of its pivot, in the group's coordinates.

        bool operator==(const Slot&) const = default;
    };

    /// How much of an axis the children ask for.
    virtual float Span(Axis axis) const = 0;
    /// Fills in the start and length of each slot.
    virtual void Plan(Axis axis, float room, std::vector<Slot>& slots) const = 0;

    const std::vector<Ref<GameObject>>& Members() const;
    float Room(Axis axis) const { return Owner()->Size()[axis] - _padding.Total()[axis]; }
    /// How much of `spare` room goes before the children.
    float Lead(Axis axis, float spare) const;

private:
    Padding _padding;
    Alignment _align = Alignment::Center;
    mutable std::vector<Ref<GameObject>> _members;
    std::vector<Slot> _planned;
    std::array<std::vector<Slot>, 2> _applied;
    Vec2 _appliedSize{0, 0};

    REFLECT(LayoutGroup, Component, _padding, _align);
};

/// Children one after another. When room is short, those that can shrink, such as labels, give it up.
class LineLayout : public LayoutGroup {
public:
    void SetSpacing(float spacing) { _spacing = spacing; }

protected:
    explicit LineLayout(Axis along) : _along(along) {}

private:
    float Span(Axis axis) const override;
    void Plan(Axis axis, float room, std::vector<Slot>& slots) const override;
    Demand TotalDemand() const;

    Axis _along;
    float _spacing = 0;
    bool _stretch = false;  ///< Children are as high as the row, or as wide as the column.

    REFLECT(LineLayout, LayoutGroup, _spacing, _stretch);
};

class Row : public LineLayout {
public:
    Row() : LineLayout(AxisX) {}

    REFLECT(Row, LineLayout);
};

class Column : public LineLayout {
public:
    Column() : LineLayout(AxisY) {}

    REFLECT(Column, LineLayout);
};

/// Children of one size, row by row.
class Grid : public LayoutGroup {
public:
    void SetColumns(int columns) { _columns = columns; }
    void SetCellSize(Vec2 size) { _cellSize = size; }
    void Check() const override;

private:
    float Span(Axis axis) const override;
    void Plan(Axis axis, float room, std::vector<Slot>& slots) const override;
    int ColumnCount() const;
    float LengthOf(int cells, Axis axis) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
    int _columns = 0;  ///< 0 for as many as fit.

    REFLECT(Grid, LayoutGroup, _cellSize, _spacing, _columns);
};

}  // namespace Engine
