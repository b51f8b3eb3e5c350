/*
 * Answers a screen reader's questions about one row or cell, reading the table on each call and
 * keeping no state of its own. RoleOf, StateOf and AreaOf sort a TablePart by whether it has a
 * column and, where it matters, by title row and key column; the exported functions turn the
 * outcome into a text, a number or a screen position. Callers must hand in a live table, which
 * WhileConnected sees to.
 */
#include "win32/table_parts.h"

#include "calc/parameter_table.h"
#include "win32/accessible_object.h"
#include "win32/text.h"
#include "win32/value_list_editor.h"

namespace vintrel {
namespace {

constexpr int kKey = ParameterTable::kKeyColumn;
constexpr int kValue = ParameterTable::kValueColumn;
constexpr int kTitleRow = ParameterTable::kTitleRow;

LONG RoleOf(const TablePart& part)
{
    if (!part.column) {
        return ROLE_SYSTEM_ROW;
    }
    if (part.row == kTitleRow) {
        return ROLE_SYSTEM_COLUMNHEADER;
    }
    return part.column == kKey ? ROLE_SYSTEM_ROWHEADER : ROLE_SYSTEM_CELL;
}

LONG StateOf(const TValueListEditor& table, const TablePart& part)
{
    const bool current = part.row == table.CurrentRow();
    if (!part.column) {
        return current ? STATE_SYSTEM_SELECTED : 0;
    }
    if (part.row == kTitleRow || part.column == kKey) {
        return STATE_SYSTEM_READONLY;
    }
    // The current value cell is where the editor is.
    LONG flags = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (current) {
        flags |= STATE_SYSTEM_SELECTED | (HasFocus(table.Editor()) ? STATE_SYSTEM_FOCUSED : 0);
    }
    return flags;
}

RECT AreaOf(const TValueListEditor& table, const TablePart& part)
{
    if (part.column) {
        return table.CellRect(*part.column, part.row);
    }
    const RECT key = table.CellRect(kKey, part.row);
    const RECT value = table.CellRect(kValue, part.row);
    RECT area;
    // UnionRect also covers the gap between the two cells, and passes over a cell of zero width,
    // so a collapsed value column leaves just the key cell.
    UnionRect(&area, &key, &value);
    return area;
}

}  // namespace

std::wstring CellText(const TValueListEditor& table, int column, int row)
{
    return ToUtf16(table.Table().Cells(column, row));
}

// GetFocus knows only the windows of the calling thread's input queue, so this has to be asked on
// the thread that owns `window`.
bool HasFocus(HWND window) { return GetFocus() == window; }

HRESULT PartName(const TValueListEditor& table, const TablePart& part, BSTR* name)
{
    // Only a title cell goes by its own column: the value cell of row 3 and row 3 itself both take
    // row 3's key text.
    const int column = part.row == kTitleRow && part.column ? *part.column : kKey;
    return ReturnText(CellText(table, column, part.row), name);
}

HRESULT PartValue(const TValueListEditor& table, const TablePart& part, BSTR* value)
{
    // An empty column also differs from kValue, so a row object is refused here like a key cell.
    if (part.row == kTitleRow || part.column != kValue) {
        return DISP_E_MEMBERNOTFOUND;
    }
    return ReturnText(CellText(table, kValue, part.row), value);
}

HRESULT PartDescription(const TValueListEditor& table, const TablePart& part, BSTR* description)
{
    // A data cell's column header.
    if (!part.column || part.row == kTitleRow) {
        return ReturnText({}, description);
    }
    return ReturnText(CellText(table, *part.column, kTitleRow), description);
}

HRESULT PartRole(const TablePart& part, VARIANT* role) { return ReturnNumber(RoleOf(part), role); }

HRESULT PartState(const TValueListEditor& table, const TablePart& part, VARIANT* state)
{
    return ReturnNumber(StateOf(table, part), state);
}

HRESULT PartLocation(const TValueListEditor& table, const TablePart& part, long* left, long* top, long* width,
                     long* height)
{
    return ReturnLocation(table, AreaOf(table, part), left, top, width, height);
}

HRESULT ReturnLocation(const TValueListEditor& table, RECT area, long* left, long* top, long* width, long* height)
{
    if (!left || !top || !width || !height) {
        return E_POINTER;
    }
    // Both corners are converted in one call, which keeps left below right on a mirrored window;
    // the sizes are taken only afterwards.
    MapWindowPoints(table.Handle(), nullptr, reinterpret_cast<POINT*>(&area), 2);
    *left = area.left;
    *top = area.top;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
    return S_OK;
}

}  // namespace vintrel
