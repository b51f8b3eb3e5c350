/*
 * Answers a screen reader's calls about the whole table, and supplies the name and description of
 * its editor. AnswerAsTable reaches the table through the link; AnswerAbout adds the child id and
 * chooses between one lambda for the table itself and one for a row or cell, which PartOf finds
 * from the id. Rows are handed out as RowAccessible objects that share the link, so one Disconnect
 * reaches them all. Row and cell ids share one number range, and PartOf must stay the exact
 * inverse of RowChildId and CellChildId.
 */
#include "win32/table_accessible.h"

#include <optional>
#include <utility>

#include "calc/parameter_table.h"
#include "win32/row_accessible.h"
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

// The row or cell a child id of the table names; none for an id it does not
// have, CHILDID_SELF among them.
std::optional<TablePart> PartOf(LONG id)
{
    // The upper bound is the id after the last row, which is also where the cell ids begin, so no
    // id can mean both a row and a cell.
    if (id >= TableAccessible::RowChildId(kTitleRow) && id < TableAccessible::RowChildId(kRowCount)) {
        return TablePart{static_cast<int>(id - TableAccessible::RowChildId(kTitleRow)), std::nullopt};
    }
    if (id >= TableAccessible::CellChildId(kKey, kTitleRow) && id < TableAccessible::CellChildId(kKey, kRowCount)) {
        // Undoes CellChildId, counting rows and columns from 0. With 7 rows and 2 columns the
        // cells start at 8, so id 21 gives 13, which is row 6 (13 / 2) and column 1 (13 % 2).
        const LONG cell = id - TableAccessible::CellChildId(kKey, kTitleRow);
        return TablePart{static_cast<int>(cell / kColumnCount), static_cast<int>(cell % kColumnCount)};
    }
    return std::nullopt;
}

}  // namespace

ComPtr<TableAccessible> TableAccessible::Create(const TValueListEditor& table)
{
    ComPtr<TableAccessible> object;
    // The link is made here and shared with every row object made later. It holds a plain pointer
    // that does not keep the table alive, so Disconnect must run before the table goes.
    object.Attach(new TableAccessible(std::make_shared<TableLink>(TableLink{&table})));
    return object;
}

TableAccessible::TableAccessible(std::shared_ptr<TableLink> link) : link_(std::move(link)) {}

LONG TableAccessible::RowChildId(int row) { return row + 1; }

// Cells are numbered row by row after the row ids. The events in TableAccessibility send these
// ids, so a client can ask about a changed cell with the number it was given.
LONG TableAccessible::CellChildId(int column, int row) { return kRowCount + 1 + row * kColumnCount + column; }

// Clears the pointer in the shared link, not in this object alone, so rows that clients still hold
// lose the table at the same moment. The objects themselves live on until their references are
// released.
void TableAccessible::Disconnect() { link_->table = nullptr; }

template <typename Body>
HRESULT TableAccessible::AnswerAsTable(Body&& body) const
{
    return Answer([&] { return WhileConnected(*link_, body); });
}

template <typename Self, typename Part>
HRESULT TableAccessible::AnswerAbout(const VARIANT& child, Self&& self, Part&& part) const
{
    return AnswerAsTable([&](const TValueListEditor& table) -> HRESULT {
        const std::optional<LONG> id = ChildIdOf(child);
        // An empty id does not compare equal to CHILDID_SELF, so an unusable VARIANT falls through
        // to E_INVALIDARG instead of being taken for the table.
        if (id == CHILDID_SELF) {
            return self(table);
        }
        const std::optional<TablePart> named = id ? PartOf(*id) : std::nullopt;
        return named ? part(table, *named) : E_INVALIDARG;
    });
}

// Makes a new object at each call, so two requests for one row give different pointers. Passing
// this as a ComPtr adds a reference, by which the row keeps its parent alive.
ComPtr<IDispatch> TableAccessible::RowObject(int row) { return RowAccessible::Create(link_, row, this); }

HRESULT TableAccessible::EditorName(BSTR* name)
{
    // The name is the key of the current row, so it changes with each move; RowMoved raises the
    // name change event for that reason.
    return AnswerAsTable(
        [&](const TValueListEditor& table) { return ReturnText(CellText(table, kKey, table.CurrentRow()), name); });
}

HRESULT TableAccessible::EditorDescription(BSTR* description)
{
    // The description is the title above the value column, the same for every row.
    return AnswerAsTable(
        [&](const TValueListEditor& table) { return ReturnText(CellText(table, kValue, kTitleRow), description); });
}

// The table's parent is its window, as for any control.
HRESULT TableAccessible::get_accParent(IDispatch** parent)
{
    return AnswerAsTable([&](const TValueListEditor& table) {
        return CreateStdAccessibleObject(table.Handle(), OBJID_WINDOW, __uuidof(IDispatch),
                                         reinterpret_cast<void**>(parent));
    });
}

// Counts the rows only, although cells have ids above kRowCount that the other calls accept.
HRESULT TableAccessible::get_accChildCount(long* count)
{
    return AnswerAsTable([&](const TValueListEditor&) -> HRESULT {
        if (!count) {
            return E_POINTER;
        }
        *count = kRowCount;
        return S_OK;
    });
}

// Only the rows are objects; cells are answered by their parent.
HRESULT TableAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    return AnswerAbout(
        child, [&](const TValueListEditor&) { return ReturnObject(nullptr, object); },
        [&](const TValueListEditor&, const TablePart& part) {
            // The temporary ComPtr lives to the end of the whole expression, so the row still
            // exists while ReturnObject works on its pointer.
            return ReturnObject(part.column ? nullptr : RowObject(part.row).Get(), object);
        });
}

HRESULT TableAccessible::get_accName(VARIANT child, BSTR* name)
{
    return AnswerAbout(
        child, [&](const TValueListEditor& table) { return ReturnText(WindowText(table.Handle()), name); },
        [&](const TValueListEditor& table, const TablePart& part) { return PartName(table, part, name); });
}

HRESULT TableAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return AnswerAbout(
        child, [](const TValueListEditor&) { return DISP_E_MEMBERNOTFOUND; },
        [&](const TValueListEditor& table, const TablePart& part) { return PartValue(table, part, value); });
}

HRESULT TableAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return AnswerAbout(
        child, [&](const TValueListEditor&) { return ReturnText({}, description); },
        [&](const TValueListEditor& table, const TablePart& part) {
            return PartDescription(table, part, description);
        });
}

HRESULT TableAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    return AnswerAbout(
        child, [&](const TValueListEditor&) { return ReturnNumber(ROLE_SYSTEM_TABLE, role); },
        [&](const TValueListEditor&, const TablePart& part) { return PartRole(part, role); });
}

HRESULT TableAccessible::get_accState(VARIANT child, VARIANT* state)
{
    return AnswerAbout(
        child,
        [&](const TValueListEditor& table) {
            // Focused means the table's own window; when the editor inside it has the focus,
            // get_accFocus reports that instead.
            return ReturnNumber(STATE_SYSTEM_FOCUSABLE | (HasFocus(table.Handle()) ? STATE_SYSTEM_FOCUSED : 0), state);
        },
        [&](const TValueListEditor& table, const TablePart& part) { return PartState(table, part, state); });
}

HRESULT TableAccessible::get_accFocus(VARIANT* focus)
{
    return AnswerAsTable([&](const TValueListEditor& table) -> HRESULT {
        if (!focus) {
            return E_POINTER;
        }
        focus->vt = VT_EMPTY;
        // AccessibleObjectFromWindow asks the editor's window with WM_GETOBJECT, so the client
        // gets the object that AnswerForEditor supplies.
        if (HasFocus(table.Editor())) {
            IDispatch* editor = nullptr;
            const HRESULT result = AccessibleObjectFromWindow(table.Editor(), static_cast<DWORD>(OBJID_CLIENT),
                                                              __uuidof(IDispatch), reinterpret_cast<void**>(&editor));
            // A failure leaves the answer empty, not a dispatch pointer to nothing.
            if (SUCCEEDED(result) && editor) {
                focus->vt = VT_DISPATCH;
                // The reference obtained above passes to the client with the VARIANT, so it is not
                // released here.
                focus->pdispVal = editor;
            }
            return result;
        }
        if (HasFocus(table.Handle())) {
            return ReturnNumber(CHILDID_SELF, focus);
        }
        return S_FALSE;
    });
}

HRESULT TableAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    return AnswerAbout(
        child,
        [&](const TValueListEditor& table) {
            RECT client;
            GetClientRect(table.Handle(), &client);
            return ReturnLocation(table, client, left, top, width, height);
        },
        [&](const TValueListEditor& table, const TablePart& part) {
            return PartLocation(table, part, left, top, width, height);
        });
}

// A point on a cell is on its row's object; elsewhere in the client area, on
// the table itself.
HRESULT TableAccessible::accHitTest(long x, long y, VARIANT* child)
{
    return AnswerAsTable([&](const TValueListEditor& table) -> HRESULT {
        if (!child) {
            return E_POINTER;
        }
        child->vt = VT_EMPTY;
        POINT point = {x, y};
        ScreenToClient(table.Handle(), &point);
        for (int row = kTitleRow; row < kRowCount; ++row) {
            for (int column : {kKey, kValue}) {
                const RECT cell = table.CellRect(column, row);
                if (PtInRect(&cell, point)) {
                    // The client gets the row, not the cell, and finds the cell by calling
                    // accHitTest on that row.
                    child->vt = VT_DISPATCH;
                    return ReturnObject(RowObject(row).Get(), &child->pdispVal);
                }
            }
        }
        RECT client;
        GetClientRect(table.Handle(), &client);
        return PtInRect(&client, point) ? ReturnNumber(CHILDID_SELF, child) : S_FALSE;
    });
}

}  // namespace vintrel
