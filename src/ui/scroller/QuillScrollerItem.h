#pragma once

#include <string>

#include "framework/Prelude.h"

namespace Quillbyte {

/// The base of every cell in a grid scroller. Cells are reused, so whoever fills one sets all of it.
class QuillScrollerItem : public Component {
public:
    int CellIndex() const { return _cellIndex; }
    /// Cells of one key can stand in for each other. It is the name of the cell's template unless one is given.
    const std::string& Key() const { return _key; }

    virtual void SetCellIndex(int index) { _cellIndex = index; }
    virtual void DidPressScrollerItem() {}
    /// The cell has been given its place and size.
    virtual void OnScrollerInsert() {}

private:
    friend class QuillGridScroller;

    int _cellIndex = 0;
    std::string _key;

    REFLECT(QuillScrollerItem, Component, _key, DidPressScrollerItem);
};

}  // namespace Quillbyte
