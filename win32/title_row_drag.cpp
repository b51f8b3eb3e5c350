/*
 * Turns mouse positions into key column widths while the boundary is dragged. Press starts a drag,
 * and the owner must report the loss of the capture to CaptureLost, since Release gives up the
 * capture but leaves dragging_ set until then.
 */
#include "win32/title_row_drag.h"

#include "calc/parameter_table.h"
#include "shell/table_rules.h"

namespace vintrel {
namespace {

// How far from the column boundary a press in the title row still grabs it.
constexpr int kBoundaryGrip = 3;

}  // namespace

bool TitleRowDrag::IsOnBoundary(POINT point) const
{
    const int boundary = cells_.KeyColumnWidth();
    return cells_.RowAt(point.y) == ParameterTable::kTitleRow && point.x >= boundary - kBoundaryGrip &&
           point.x <= boundary + table_rules::kGridLineWidth + kBoundaryGrip;
}

bool TitleRowDrag::Press(HWND table, POINT point)
{
    if (!IsOnBoundary(point)) {
        return false;
    }
    dragging_ = true;
    // A press at 102 on a boundary at 100 keeps 2, so a later move to 150 asks for width 148 and
    // the boundary does not jump to the mouse.
    offset_ = point.x - cells_.KeyColumnWidth();
    SetCapture(table);
    return true;
}

std::optional<int> TitleRowDrag::DraggedWidth(POINT point, int clientWidth) const
{
    if (!dragging_) {
        return std::nullopt;
    }
    return table_rules::DraggedKeyColumnWidth(point.x - offset_, clientWidth);
}

void TitleRowDrag::Release() const
{
    if (dragging_) {
        ReleaseCapture();
    }
}

bool TitleRowDrag::SetCursor(HWND table) const
{
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(table, &point);
    if (!dragging_ && !IsOnBoundary(point)) {
        return false;
    }
    ::SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    return true;
}

}  // namespace vintrel
