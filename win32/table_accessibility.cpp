#include "win32/table_accessibility.h"

#include "calc/parameter_table.h"
#include "win32/application.h"
#include "win32/editor_accessible.h"
#include "win32/value_list_editor.h"

namespace vintrel {
namespace {

// Any object but the client area's the system makes. Handing an object to
// another process needs COM on this thread; where it cannot run, the client
// gets the system's object too.
bool WantsOurObject(LPARAM objectId)
{
    return static_cast<LONG>(objectId) == OBJID_CLIENT && Application && Application->UseCom();
}

}  // namespace

Microsoft::WRL::ComPtr<TableAccessible> TableAccessibility::TableObject()
{
    if (!tableObject_) {
        tableObject_ = TableAccessible::Create(table_);
    }
    return tableObject_;
}

std::optional<LRESULT> TableAccessibility::AnswerForTable(WPARAM wParam, LPARAM lParam)
{
    if (!WantsOurObject(lParam)) {
        return std::nullopt;
    }
    return LresultFromObject(__uuidof(IAccessible), wParam, TableObject().Get());
}

std::optional<LRESULT> TableAccessibility::AnswerForEditor(HWND editor, WPARAM wParam, LPARAM lParam)
{
    if (!WantsOurObject(lParam)) {
        return std::nullopt;
    }
    const Microsoft::WRL::ComPtr<EditorAccessible> object = EditorAccessible::Create(editor, TableObject());
    return object ? LresultFromObject(__uuidof(IAccessible), wParam, object.Get()) : 0;
}

// A move tells a screen reader the editor's new name, and then that it has
// the focus, so that the new field is read with its value.
void TableAccessibility::RowMoved(int row) const
{
    const HWND editor = table_.Editor();
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, editor, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_SELECTION, table_.Handle(), OBJID_CLIENT,
                   TableAccessible::CellChildId(ParameterTable::kValueColumn, row));
    if (GetFocus() == editor) {
        NotifyWinEvent(EVENT_OBJECT_FOCUS, editor, OBJID_CLIENT, CHILDID_SELF);
    }
}

// A screen reader hears the turn count this way where it has no
// notifications.
void TableAccessibility::ValueChanged(int row) const
{
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, table_.Handle(), OBJID_CLIENT,
                   TableAccessible::CellChildId(ParameterTable::kValueColumn, row));
}

void TableAccessibility::Disconnect()
{
    if (tableObject_) {
        tableObject_->Disconnect();
        tableObject_.Reset();
    }
}

}  // namespace vintrel
