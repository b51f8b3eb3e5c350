#include "win32/grid_accessible.h"

#include <utility>

#include "calc/parameter_table.h"
#include "win32/text.h"
#include "win32/value_list_editor.h"

namespace vintrel {
namespace {

using Microsoft::WRL::ComPtr;

constexpr int kKey = ParameterTable::kKeyColumn;
constexpr int kValue = ParameterTable::kValueColumn;
constexpr int kTitleRow = ParameterTable::kTitleRow;
constexpr int kRowCount = ParameterTable::kRowCount;
constexpr int kColumnCount = ParameterTable::kColumnCount;

// Empty for a variant of another type, which AnswerAbout then reports as E_INVALIDARG.
std::optional<LONG> ChildIdOf(const VARIANT& child)
{
    if (child.vt != VT_I4) {
        return std::nullopt;
    }
    return child.lVal;
}

VARIANT ChildIdVariant(LONG id)
{
    VARIANT variant;
    variant.vt = VT_I4;
    variant.lVal = id;
    return variant;
}

// A RECT is laid out as two POINTs, so both corners are mapped in one call.
RECT ScreenRect(HWND window, RECT rect)
{
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring Cell(const TValueListEditor& grid, int column, int row)
{
    return ToUtf16(grid.Table().Cells(column, row));
}

// GetFocus reports on the calling thread's own message queue, so the answer has meaning on the
// grid's thread.
bool HasFocus(HWND window) { return GetFocus() == window; }

}  // namespace

// Makes the table object and the Link its rows will share. Only the grid's address is kept, so
// Disconnect has to be called before the grid is destroyed.
ComPtr<GridAccessible> GridAccessible::ForTable(const TValueListEditor& grid)
{
    ComPtr<GridAccessible> table;
    table.Attach(new GridAccessible(std::make_shared<Link>(Link{&grid}), std::nullopt, nullptr));
    return table;
}

// An empty `row` makes the table object; a row object also gets its table, which it keeps alive
// and names as its parent.
GridAccessible::GridAccessible(std::shared_ptr<Link> link, std::optional<int> row, ComPtr<GridAccessible> table)
    : link_(std::move(link)), row_(row), table_(std::move(table))
{}

// Shifted by one because 0 is CHILDID_SELF.
LONG GridAccessible::RowChildId(int row) { return row + 1; }

// Cell ids follow the row ids, two to a row. If there were 5 rows, they would take 1 to 5 and the
// cells 6 to 15; column 1 of row 2 would be 5 + 1 + 2 * 2 + 1 = 11.
LONG GridAccessible::CellChildId(int column, int row) { return kRowCount + 1 + row * kColumnCount + column; }

// Clears the pointer inside the shared Link, so it also reaches row objects that clients still
// hold. The Link itself lasts until the last of them is released.
void GridAccessible::Disconnect() { link_->grid = nullptr; }

// The result has no row for the table, a row alone for a row, and both for a cell. The same id
// depends on who is asked: 2 is row 1 to the table object but the value cell to a row object.
std::optional<GridAccessible::Element> GridAccessible::ElementOf(const VARIANT& child) const
{
    const std::optional<LONG> id = ChildIdOf(child);
    if (!id) {
        return std::nullopt;
    }
    // row_ is empty in the table object, so this yields the table or the row, whichever is asked.
    if (*id == CHILDID_SELF) {
        return Element{row_, std::nullopt};
    }
    if (row_) {
        // A row's children are its key cell (1) and its value cell (2).
        if (*id >= 1 && *id <= kColumnCount) {
            return Element{row_, static_cast<int>(*id - 1)};
        }
        return std::nullopt;
    }
    if (*id >= RowChildId(kTitleRow) && *id < RowChildId(kRowCount)) {
        return Element{static_cast<int>(*id - RowChildId(kTitleRow)), std::nullopt};
    }
    if (*id >= CellChildId(kKey, kTitleRow) && *id < CellChildId(kKey, kRowCount)) {
        // Undoes CellChildId: an offset of 5 is row 5 / 2 = 2 and column 5 % 2 = 1. This holds
        // only while the title row and the key column are both 0.
        const LONG cell = *id - CellChildId(kKey, kTitleRow);
        return Element{static_cast<int>(cell / kColumnCount), static_cast<int>(cell % kColumnCount)};
    }
    return std::nullopt;
}

template <typename Body>
HRESULT GridAccessible::AnswerAbout(const VARIANT& child, Body&& body) const
{
    // The grid is checked before the id, so after Disconnect even a bad id gets
    // RPC_E_DISCONNECTED. In both failures `body` does not run and the caller's out parameters
    // stay untouched.
    return Answer([&]() -> HRESULT {
        const TValueListEditor* grid = link_->grid;
        if (!grid) {
            return RPC_E_DISCONNECTED;
        }
        const std::optional<Element> element = ElementOf(child);
        if (!element) {
            return E_INVALIDARG;
        }
        return body(*grid, *element);
    });
}

// Makes a new object at each call, so asking twice for a row gives two pointers. The row refers to
// the table but the table keeps no reference back, which avoids a cycle. Callers make sure that
// this is the table object.
ComPtr<GridAccessible> GridAccessible::RowObject(int row)
{
    ComPtr<GridAccessible> object;
    object.Attach(new GridAccessible(link_, row, this));
    return object;
}

HRESULT GridAccessible::EditorName(BSTR* name)
{
    // CHILDID_SELF is valid in every object, so what AnswerAbout adds here is the check for a live
    // grid and the catching of exceptions.
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor& grid, const Element&) {
        return ReturnText(Cell(grid, kKey, grid.CurrentRow()), name);
    });
}

HRESULT GridAccessible::EditorDescription(BSTR* description)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor& grid, const Element&) {
        return ReturnText(Cell(grid, kValue, kTitleRow), description);
    });
}

HRESULT GridAccessible::get_accParent(IDispatch** parent)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor& grid, const Element&) -> HRESULT {
        if (table_) {
            return ReturnObject(table_.Get(), parent);
        }
        // The table's parent is its window, as for any control.
        return CreateStdAccessibleObject(grid.Handle(), OBJID_WINDOW, __uuidof(IDispatch),
                                         reinterpret_cast<void**>(parent));
    });
}

HRESULT GridAccessible::get_accChildCount(long* count)
{
    // The table counts its rows alone, although its cells have ids too; a client walking the
    // children reaches the cells through the rows.
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor&, const Element&) -> HRESULT {
        if (!count) {
            return E_POINTER;
        }
        *count = row_ ? kColumnCount : kRowCount;
        return S_OK;
    });
}

HRESULT GridAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    return AnswerAbout(child, [&](const TValueListEditor&, const Element& element) -> HRESULT {
        // Only the table's rows are objects; cells are answered by their parent.
        if (!row_ && element.row && !element.column) {
            // ReturnObject takes a reference of its own, so the temporary one may end with this
            // statement.
            return ReturnObject(RowObject(*element.row).Get(), object);
        }
        return ReturnObject(nullptr, object);
    });
}

HRESULT GridAccessible::get_accName(VARIANT child, BSTR* name)
{
    return AnswerAbout(child, [&](const TValueListEditor& grid, const Element& element) {
        if (!element.row) {
            return ReturnText(WindowText(grid.Handle()), name);
        }
        // The title row's cells are named by their captions; every other cell
        // and row by its row's key.
        const int column = element.row == kTitleRow && element.column ? *element.column : kKey;
        return ReturnText(Cell(grid, column, *element.row), name);
    });
}

HRESULT GridAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return AnswerAbout(child, [&](const TValueListEditor& grid, const Element& element) -> HRESULT {
        // An empty column differs from kValue, so the table and whole rows are turned away here as
        // well, and the row is known to be set below.
        if (element.row == kTitleRow || element.column != kValue) {
            return DISP_E_MEMBERNOTFOUND;
        }
        return ReturnText(Cell(grid, kValue, *element.row), value);
    });
}

HRESULT GridAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return AnswerAbout(child, [&](const TValueListEditor& grid, const Element& element) {
        // A data cell's column header.
        if (!element.column || element.row == kTitleRow) {
            return ReturnText({}, description);
        }
        return ReturnText(Cell(grid, *element.column, kTitleRow), description);
    });
}

HRESULT GridAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    return AnswerAbout(child, [&](const TValueListEditor&, const Element& element) -> HRESULT {
        if (!role) {
            return E_POINTER;
        }
        role->vt = VT_I4;
        if (!element.row) {
            role->lVal = ROLE_SYSTEM_TABLE;
        } else if (!element.column) {
            // Tested before the title row, so the title row as a whole is still a row; only its
            // cells are column headers.
            role->lVal = ROLE_SYSTEM_ROW;
        } else if (element.row == kTitleRow) {
            role->lVal = ROLE_SYSTEM_COLUMNHEADER;
        } else {
            role->lVal = element.column == kKey ? ROLE_SYSTEM_ROWHEADER : ROLE_SYSTEM_CELL;
        }
        return S_OK;
    });
}

HRESULT GridAccessible::get_accState(VARIANT child, VARIANT* state)
{
    return AnswerAbout(child, [&](const TValueListEditor& grid, const Element& element) -> HRESULT {
        if (!state) {
            return E_POINTER;
        }
        // False for the table itself, since an empty row equals no row number.
        const bool current = element.row == grid.CurrentRow();
        LONG flags = 0;
        if (!element.row) {
            flags = STATE_SYSTEM_FOCUSABLE | (HasFocus(grid.Handle()) ? STATE_SYSTEM_FOCUSED : 0);
        } else if (!element.column) {
            flags = current ? STATE_SYSTEM_SELECTED : 0;
        } else if (element.row == kTitleRow || element.column == kKey) {
            flags = STATE_SYSTEM_READONLY;
        } else {
            // The current value cell is where the editor is.
            flags = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
            // The value cell stays selected while the keyboard is elsewhere, but counts as focused
            // only while the editor has it.
            if (current) {
                flags |= STATE_SYSTEM_SELECTED | (HasFocus(grid.Editor()) ? STATE_SYSTEM_FOCUSED : 0);
            }
        }
        state->vt = VT_I4;
        state->lVal = flags;
        return S_OK;
    });
}

HRESULT GridAccessible::get_accFocus(VARIANT* focus)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor& grid, const Element&) -> HRESULT {
        if (!focus) {
            return E_POINTER;
        }
        // Set before the other returns, so the client gets a valid empty variant when there is no
        // focus to report.
        focus->vt = VT_EMPTY;
        // A row does not claim the focus even when the editor stands on it; the table object
        // reports the editor.
        if (row_) {
            return S_FALSE;
        }
        if (HasFocus(grid.Editor())) {
            IDispatch* editor = nullptr;
            const HRESULT result = AccessibleObjectFromWindow(grid.Editor(), static_cast<DWORD>(OBJID_CLIENT),
                                                              __uuidof(IDispatch), reinterpret_cast<void**>(&editor));
            // A failure leaves the answer empty, not a dispatch pointer to nothing.
            if (SUCCEEDED(result) && editor) {
                focus->vt = VT_DISPATCH;
                // The reference received with the pointer passes to the client inside the variant,
                // so it is not released here.
                focus->pdispVal = editor;
            }
            return result;
        }
        if (HasFocus(grid.Handle())) {
            *focus = ChildIdVariant(CHILDID_SELF);
            return S_OK;
        }
        return S_FALSE;
    });
}

HRESULT GridAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    return AnswerAbout(child, [&](const TValueListEditor& grid, const Element& element) -> HRESULT {
        if (!left || !top || !width || !height) {
            return E_POINTER;
        }
        RECT area;
        if (!element.row) {
            GetClientRect(grid.Handle(), &area);
        } else if (!element.column) {
            const RECT key = grid.CellRect(kKey, *element.row);
            const RECT value = grid.CellRect(kValue, *element.row);
            // A row reaches over both its cells; UnionRect ignores one that is empty.
            UnionRect(&area, &key, &value);
        } else {
            area = grid.CellRect(*element.column, *element.row);
        }
        // The rectangles so far are in the grid's client coordinates, while clients expect screen
        // coordinates.
        area = ScreenRect(grid.Handle(), area);
        *left = area.left;
        *top = area.top;
        *width = area.right - area.left;
        *height = area.bottom - area.top;
        return S_OK;
    });
}

HRESULT GridAccessible::accHitTest(long x, long y, VARIANT* child)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor& grid, const Element&) -> HRESULT {
        if (!child) {
            return E_POINTER;
        }
        child->vt = VT_EMPTY;
        POINT point = {x, y};
        ScreenToClient(grid.Handle(), &point);
        // A row object searches only its own row, the table every row from the title down.
        const int firstRow = row_ ? *row_ : kTitleRow;
        const int lastRow = row_ ? *row_ : kRowCount - 1;
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column : {kKey, kValue}) {
                const RECT cell = grid.CellRect(column, row);
                // PtInRect leaves out the right and bottom edges, so a point on the border of two
                // adjoining cells belongs to just one.
                if (!PtInRect(&cell, point)) {
                    continue;
                }
                // A row answers with the cell's id, 1 or 2. The table answers with the row's
                // object, which the client can ask again to get down to the cell.
                if (row_) {
                    *child = ChildIdVariant(column + 1);
                    return S_OK;
                }
                child->vt = VT_DISPATCH;
                return ReturnObject(RowObject(row).Get(), &child->pdispVal);
            }
        }
        RECT client;
        GetClientRect(grid.Handle(), &client);
        // A point that hits no cell is outside for a row, but still the table's own while it lies
        // in the client area.
        if (row_ || !PtInRect(&client, point)) {
            return S_FALSE;
        }
        *child = ChildIdVariant(CHILDID_SELF);
        return S_OK;
    });
}

}  // namespace vintrel
