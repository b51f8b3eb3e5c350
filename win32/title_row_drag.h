#pragma once

#include <windows.h>

#include <optional>

#include "win32/cell_layout.h"

namespace vintrel {

// The drag of the boundary between the table's two columns, which only the
// title row offers: a press near the boundary grabs it and captures the mouse
// until the button is let go, and the drag ends with the capture.
class TitleRowDrag {
public:
    explicit TitleRowDrag(const CellLayout& cells) : cells_(cells) {}

    // True when a press at `point` in `table` grabbed the boundary.
    bool Press(HWND table, POINT point);
    // The key column's width the boundary is dragged to, when there is a drag
    // and the width is one to take in a table `clientWidth` wide.
    std::optional<int> DraggedWidth(POINT point, int clientWidth) const;
    // The button let go, or the drag cancelled: the capture goes.
    void Release() const;
    // The mouse capture has gone, whoever took it.
    void CaptureLost() { dragging_ = false; }
    // Over the boundary and during a drag, shows the cursor for it; false
    // elsewhere, where the table's own cursor stays.
    bool SetCursor(HWND table) const;

private:
    bool IsOnBoundary(POINT point) const;

    const CellLayout& cells_;
    bool dragging_ = false;
    // From the boundary to where it was grabbed.
    int offset_ = 0;
};

}  // namespace vintrel
