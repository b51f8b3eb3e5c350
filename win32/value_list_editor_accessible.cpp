#include "win32/value_list_editor_accessible.h"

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

RECT ScreenRect(HWND window, RECT rect)
{
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring Cell(const TValueListEditor& table, int column, int row)
{
    return ToUtf16(table.Table().Cells(column, row));
}

bool HasFocus(HWND window) { return GetFocus() == window; }

}  // namespace

ComPtr<ValueListEditorAccessible> ValueListEditorAccessible::ForTable(const TValueListEditor& table)
{
    ComPtr<ValueListEditorAccessible> object;
    object.Attach(new ValueListEditorAccessible(std::make_shared<Link>(Link{&table}), std::nullopt, nullptr));
    return object;
}

ValueListEditorAccessible::ValueListEditorAccessible(std::shared_ptr<Link> link, std::optional<int> row,
                                                     ComPtr<ValueListEditorAccessible> table)
    : link_(std::move(link)), row_(row), table_(std::move(table))
{}

LONG ValueListEditorAccessible::RowChildId(int row) { return row + 1; }

LONG ValueListEditorAccessible::CellChildId(int column, int row) { return kRowCount + 1 + row * kColumnCount + column; }

void ValueListEditorAccessible::Disconnect() { link_->table = nullptr; }

std::optional<ValueListEditorAccessible::Element> ValueListEditorAccessible::ElementOf(const VARIANT& child) const
{
    const std::optional<LONG> id = ChildIdOf(child);
    if (!id) {
        return std::nullopt;
    }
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
        const LONG cell = *id - CellChildId(kKey, kTitleRow);
        return Element{static_cast<int>(cell / kColumnCount), static_cast<int>(cell % kColumnCount)};
    }
    return std::nullopt;
}

template <typename Body>
HRESULT ValueListEditorAccessible::AnswerAbout(const VARIANT& child, Body&& body) const
{
    return Answer([&]() -> HRESULT {
        const TValueListEditor* table = link_->table;
        if (!table) {
            return RPC_E_DISCONNECTED;
        }
        const std::optional<Element> element = ElementOf(child);
        if (!element) {
            return E_INVALIDARG;
        }
        return body(*table, *element);
    });
}

ComPtr<ValueListEditorAccessible> ValueListEditorAccessible::RowObject(int row)
{
    ComPtr<ValueListEditorAccessible> object;
    object.Attach(new ValueListEditorAccessible(link_, row, this));
    return object;
}

HRESULT ValueListEditorAccessible::EditorName(BSTR* name)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor& table, const Element&) {
        return ReturnText(Cell(table, kKey, table.CurrentRow()), name);
    });
}

HRESULT ValueListEditorAccessible::EditorDescription(BSTR* description)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor& table, const Element&) {
        return ReturnText(Cell(table, kValue, kTitleRow), description);
    });
}

HRESULT ValueListEditorAccessible::get_accParent(IDispatch** parent)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor& table, const Element&) -> HRESULT {
        if (table_) {
            return ReturnObject(table_.Get(), parent);
        }
        // The table's parent is its window, as for any control.
        return CreateStdAccessibleObject(table.Handle(), OBJID_WINDOW, __uuidof(IDispatch),
                                         reinterpret_cast<void**>(parent));
    });
}

HRESULT ValueListEditorAccessible::get_accChildCount(long* count)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor&, const Element&) -> HRESULT {
        if (!count) {
            return E_POINTER;
        }
        *count = row_ ? kColumnCount : kRowCount;
        return S_OK;
    });
}

HRESULT ValueListEditorAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    return AnswerAbout(child, [&](const TValueListEditor&, const Element& element) -> HRESULT {
        // Only the table's rows are objects; cells are answered by their parent.
        if (!row_ && element.row && !element.column) {
            return ReturnObject(RowObject(*element.row).Get(), object);
        }
        return ReturnObject(nullptr, object);
    });
}

HRESULT ValueListEditorAccessible::get_accName(VARIANT child, BSTR* name)
{
    return AnswerAbout(child, [&](const TValueListEditor& table, const Element& element) {
        if (!element.row) {
            return ReturnText(WindowText(table.Handle()), name);
        }
        // The title row's cells are named by their captions; every other cell
        // and row by its row's key.
        const int column = element.row == kTitleRow && element.column ? *element.column : kKey;
        return ReturnText(Cell(table, column, *element.row), name);
    });
}

HRESULT ValueListEditorAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return AnswerAbout(child, [&](const TValueListEditor& table, const Element& element) -> HRESULT {
        if (element.row == kTitleRow || element.column != kValue) {
            return DISP_E_MEMBERNOTFOUND;
        }
        return ReturnText(Cell(table, kValue, *element.row), value);
    });
}

HRESULT ValueListEditorAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return AnswerAbout(child, [&](const TValueListEditor& table, const Element& element) {
        // A data cell's column header.
        if (!element.column || element.row == kTitleRow) {
            return ReturnText({}, description);
        }
        return ReturnText(Cell(table, *element.column, kTitleRow), description);
    });
}

HRESULT ValueListEditorAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    return AnswerAbout(child, [&](const TValueListEditor&, const Element& element) -> HRESULT {
        if (!role) {
            return E_POINTER;
        }
        role->vt = VT_I4;
        if (!element.row) {
            role->lVal = ROLE_SYSTEM_TABLE;
        } else if (!element.column) {
            role->lVal = ROLE_SYSTEM_ROW;
        } else if (element.row == kTitleRow) {
            role->lVal = ROLE_SYSTEM_COLUMNHEADER;
        } else {
            role->lVal = element.column == kKey ? ROLE_SYSTEM_ROWHEADER : ROLE_SYSTEM_CELL;
        }
        return S_OK;
    });
}

HRESULT ValueListEditorAccessible::get_accState(VARIANT child, VARIANT* state)
{
    return AnswerAbout(child, [&](const TValueListEditor& table, const Element& element) -> HRESULT {
        if (!state) {
            return E_POINTER;
        }
        const bool current = element.row == table.CurrentRow();
        LONG flags = 0;
        if (!element.row) {
            flags = STATE_SYSTEM_FOCUSABLE | (HasFocus(table.Handle()) ? STATE_SYSTEM_FOCUSED : 0);
        } else if (!element.column) {
            flags = current ? STATE_SYSTEM_SELECTED : 0;
        } else if (element.row == kTitleRow || element.column == kKey) {
            flags = STATE_SYSTEM_READONLY;
        } else {
            // The current value cell is where the editor is.
            flags = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
            if (current) {
                flags |= STATE_SYSTEM_SELECTED | (HasFocus(table.Editor()) ? STATE_SYSTEM_FOCUSED : 0);
            }
        }
        state->vt = VT_I4;
        state->lVal = flags;
        return S_OK;
    });
}

HRESULT ValueListEditorAccessible::get_accFocus(VARIANT* focus)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor& table, const Element&) -> HRESULT {
        if (!focus) {
            return E_POINTER;
        }
        focus->vt = VT_EMPTY;
        if (row_) {
            return S_FALSE;
        }
        if (HasFocus(table.Editor())) {
            IDispatch* editor = nullptr;
            const HRESULT result = AccessibleObjectFromWindow(table.Editor(), static_cast<DWORD>(OBJID_CLIENT),
                                                              __uuidof(IDispatch), reinterpret_cast<void**>(&editor));
            // A failure leaves the answer empty, not a dispatch pointer to nothing.
            if (SUCCEEDED(result) && editor) {
                focus->vt = VT_DISPATCH;
                focus->pdispVal = editor;
            }
            return result;
        }
        if (HasFocus(table.Handle())) {
            *focus = ChildIdVariant(CHILDID_SELF);
            return S_OK;
        }
        return S_FALSE;
    });
}

HRESULT ValueListEditorAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    return AnswerAbout(child, [&](const TValueListEditor& table, const Element& element) -> HRESULT {
        if (!left || !top || !width || !height) {
            return E_POINTER;
        }
        RECT area;
        if (!element.row) {
            GetClientRect(table.Handle(), &area);
        } else if (!element.column) {
            const RECT key = table.CellRect(kKey, *element.row);
            const RECT value = table.CellRect(kValue, *element.row);
            UnionRect(&area, &key, &value);
        } else {
            area = table.CellRect(*element.column, *element.row);
        }
        area = ScreenRect(table.Handle(), area);
        *left = area.left;
        *top = area.top;
        *width = area.right - area.left;
        *height = area.bottom - area.top;
        return S_OK;
    });
}

HRESULT ValueListEditorAccessible::accHitTest(long x, long y, VARIANT* child)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor& table, const Element&) -> HRESULT {
        if (!child) {
            return E_POINTER;
        }
        child->vt = VT_EMPTY;
        POINT point = {x, y};
        ScreenToClient(table.Handle(), &point);
        const int firstRow = row_ ? *row_ : kTitleRow;
        const int lastRow = row_ ? *row_ : kRowCount - 1;
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column : {kKey, kValue}) {
                const RECT cell = table.CellRect(column, row);
                if (!PtInRect(&cell, point)) {
                    continue;
                }
                if (row_) {
                    *child = ChildIdVariant(column + 1);
                    return S_OK;
                }
                child->vt = VT_DISPATCH;
                return ReturnObject(RowObject(row).Get(), &child->pdispVal);
            }
        }
        RECT client;
        GetClientRect(table.Handle(), &client);
        if (row_ || !PtInRect(&client, point)) {
            return S_FALSE;
        }
        *child = ChildIdVariant(CHILDID_SELF);
        return S_OK;
    });
}

}  // namespace vintrel
