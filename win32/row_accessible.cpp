/*
 * Answers a screen reader's calls about one table row and its cells. Calls with a child id go
 * through AnswerAbout, which reaches the table through the shared link, turns the id into a
 * TablePart and hands both to the call's own lambda; calls without one use the same path as
 * CHILDID_SELF. The row keeps only its number, so names, values and places are read from the table
 * at the time of the call. A client may hold a row longer than the table lives, and the link is
 * how the row finds out.
 */
#include "win32/row_accessible.h"

#include <optional>
#include <utility>

#include "calc/parameter_table.h"
#include "win32/value_list_editor.h"

namespace vintrel {

using Microsoft::WRL::ComPtr;

ComPtr<RowAccessible> RowAccessible::Create(std::shared_ptr<const TableLink> link, int row, ComPtr<IDispatch> table)
{
    ComPtr<RowAccessible> object;
    // Attach takes the new pointer over without an AddRef, so it counts on the object starting
    // with a reference of its own.
    object.Attach(new RowAccessible(std::move(link), row, std::move(table)));
    return object;
}

// The link is const here: a row can see that the table is gone, but does not clear the link
// itself. The reference in table_ keeps the parent object alive as long as the row.
RowAccessible::RowAccessible(std::shared_ptr<const TableLink> link, int row, ComPtr<IDispatch> table)
    : link_(std::move(link)), row_(row), table_(std::move(table))
{}

template <typename Body>
HRESULT RowAccessible::AnswerAbout(const VARIANT& child, Body&& body) const
{
    return Answer([&] {
        return WhileConnected(*link_, [&](const TValueListEditor& table) -> HRESULT {
            const std::optional<LONG> id = ChildIdOf(child);
            // Ids are one above the column. With two columns, 0 is the row itself, 1 gives column
            // 0 and 2 gives column 1, while 3 and -1 are refused, as is a VARIANT that yields no
            // id.
            if (!id || *id < CHILDID_SELF || *id > ParameterTable::kColumnCount) {
                return E_INVALIDARG;
            }
            const std::optional<int> column =
                *id == CHILDID_SELF ? std::nullopt : std::optional<int>(static_cast<int>(*id - 1));
            return body(table, TablePart{row_, column});
        });
    });
}

HRESULT RowAccessible::get_accParent(IDispatch** parent)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF),
                       [&](const TValueListEditor&, const TablePart&) { return ReturnObject(table_.Get(), parent); });
}

HRESULT RowAccessible::get_accChildCount(long* count)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor&, const TablePart&) -> HRESULT {
        if (!count) {
            return E_POINTER;
        }
        *count = ParameterTable::kColumnCount;
        return S_OK;
    });
}

// Its cells are no objects of their own.
HRESULT RowAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    return AnswerAbout(child, [&](const TValueListEditor&, const TablePart&) { return ReturnObject(nullptr, object); });
}

HRESULT RowAccessible::get_accName(VARIANT child, BSTR* name)
{
    return AnswerAbout(
        child, [&](const TValueListEditor& table, const TablePart& part) { return PartName(table, part, name); });
}

HRESULT RowAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return AnswerAbout(
        child, [&](const TValueListEditor& table, const TablePart& part) { return PartValue(table, part, value); });
}

HRESULT RowAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return AnswerAbout(child, [&](const TValueListEditor& table, const TablePart& part) {
        return PartDescription(table, part, description);
    });
}

HRESULT RowAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    return AnswerAbout(child, [&](const TValueListEditor&, const TablePart& part) { return PartRole(part, role); });
}

HRESULT RowAccessible::get_accState(VARIANT child, VARIANT* state)
{
    return AnswerAbout(
        child, [&](const TValueListEditor& table, const TablePart& part) { return PartState(table, part, state); });
}

// The focus is never on a row: it is on the editor, which is the table's.
HRESULT RowAccessible::get_accFocus(VARIANT* focus)
{
    // The class name is needed: an unqualified call would come back to this override without end.
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor&, const TablePart&) {
        return AccessibleObject::get_accFocus(focus);
    });
}

HRESULT RowAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    return AnswerAbout(child, [&](const TValueListEditor& table, const TablePart& part) {
        return PartLocation(table, part, left, top, width, height);
    });
}

HRESULT RowAccessible::accHitTest(long x, long y, VARIANT* child)
{
    return AnswerAbout(ChildIdVariant(CHILDID_SELF), [&](const TValueListEditor& table, const TablePart&) -> HRESULT {
        if (!child) {
            return E_POINTER;
        }
        // Emptied before the search, so that a miss returns S_FALSE with no stale content in the
        // VARIANT.
        child->vt = VT_EMPTY;
        POINT point = {x, y};
        ScreenToClient(table.Handle(), &point);
        for (int column : {ParameterTable::kKeyColumn, ParameterTable::kValueColumn}) {
            const RECT cell = table.CellRect(column, row_);
            if (PtInRect(&cell, point)) {
                // The + 1 matches the - 1 in AnswerAbout, so the client can pass this id straight
                // back.
                return ReturnNumber(column + 1, child);
            }
        }
        return S_FALSE;
    });
}

}  // namespace vintrel
