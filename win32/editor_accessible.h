#pragma once

#include <windows.h>

#include <wrl/client.h>

#include "win32/accessible_object.h"
#include "win32/table_accessible.h"

namespace vintrel {

// The value editor as a screen reader sees it: the system's own object for
// its EDIT control, but named after the row it is on and described by the
// value column's caption, which an EDIT inside a table cannot know.
class EditorAccessible final : public AccessibleObject {
public:
    static Microsoft::WRL::ComPtr<EditorAccessible> Create(HWND editor, Microsoft::WRL::ComPtr<TableAccessible> table);

    // Every IAccessible method is overridden, because one left to the base class would answer "not
    // supported" in place of the EDIT.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    EditorAccessible(Microsoft::WRL::ComPtr<IAccessible> standard, Microsoft::WRL::ComPtr<TableAccessible> table);

    Microsoft::WRL::ComPtr<IAccessible> standard_;
    Microsoft::WRL::ComPtr<TableAccessible> table_;
};

}  // namespace vintrel
