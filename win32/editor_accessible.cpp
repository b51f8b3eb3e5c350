#include "win32/editor_accessible.h"

#include <utility>

namespace vintrel {

using Microsoft::WRL::ComPtr;

namespace {

// A variant of another type than VT_I4 does not count as the control, so its question goes to the
// system object, which decides what to answer.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

}  // namespace

ComPtr<EditorAccessible> EditorAccessible::Create(HWND editor, ComPtr<TableAccessible> table)
{
    ComPtr<IAccessible> standard;
    if (FAILED(CreateStdAccessibleObject(editor, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(standard.GetAddressOf())))) {
        return nullptr;
    }
    ComPtr<EditorAccessible> object;
    object.Attach(new EditorAccessible(std::move(standard), std::move(table)));
    return object;
}

EditorAccessible::EditorAccessible(ComPtr<IAccessible> standard, ComPtr<TableAccessible> table)
    : standard_(std::move(standard)), table_(std::move(table))
{}

HRESULT EditorAccessible::get_accName(VARIANT child, BSTR* name)
{
    // The name is looked up at each call, so it follows the editor from row to row without anyone
    // having to update this object.
    return IsSelf(child) ? table_->EditorName(name) : standard_->get_accName(child, name);
}

HRESULT EditorAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return IsSelf(child) ? table_->EditorDescription(description) : standard_->get_accDescription(child, description);
}

// Everything else is the EDIT's own.
HRESULT EditorAccessible::get_accParent(IDispatch** parent) { return standard_->get_accParent(parent); }
HRESULT EditorAccessible::get_accChildCount(long* count) { return standard_->get_accChildCount(count); }
HRESULT EditorAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    return standard_->get_accChild(child, object);
}
HRESULT EditorAccessible::get_accValue(VARIANT child, BSTR* value) { return standard_->get_accValue(child, value); }
HRESULT EditorAccessible::get_accRole(VARIANT child, VARIANT* role) { return standard_->get_accRole(child, role); }
HRESULT EditorAccessible::get_accState(VARIANT child, VARIANT* state) { return standard_->get_accState(child, state); }
HRESULT EditorAccessible::get_accHelp(VARIANT child, BSTR* help) { return standard_->get_accHelp(child, help); }
HRESULT EditorAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    return standard_->get_accHelpTopic(file, child, topic);
}
HRESULT EditorAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return standard_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT EditorAccessible::get_accFocus(VARIANT* focus) { return standard_->get_accFocus(focus); }
HRESULT EditorAccessible::get_accSelection(VARIANT* selection) { return standard_->get_accSelection(selection); }
HRESULT EditorAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return standard_->get_accDefaultAction(child, action);
}
HRESULT EditorAccessible::accSelect(long flags, VARIANT child) { return standard_->accSelect(flags, child); }
HRESULT EditorAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    return standard_->accLocation(left, top, width, height, child);
}
HRESULT EditorAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    return standard_->accNavigate(direction, start, end);
}
HRESULT EditorAccessible::accHitTest(long x, long y, VARIANT* child) { return standard_->accHitTest(x, y, child); }
HRESULT EditorAccessible::accDoDefaultAction(VARIANT child) { return standard_->accDoDefaultAction(child); }
HRESULT EditorAccessible::put_accName(VARIANT child, BSTR name) { return standard_->put_accName(child, name); }
HRESULT EditorAccessible::put_accValue(VARIANT child, BSTR value) { return standard_->put_accValue(child, value); }

}  // namespace vintrel
