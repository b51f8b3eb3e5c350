#pragma once

#include <windows.h>

#include <oleacc.h>

#include <atomic>
#include <optional>
#include <string>
#include <utility>

#include "shell/exception_hook.h"

namespace vintrel {

// The COM plumbing every accessible object of ours shares: reference
// counting, QueryInterface, no type information (clients call IAccessible
// directly), and "not supported" for every question an object does not
// override. A subclass answers through Answer, so that nothing it throws
// reaches the client's call.
class AccessibleObject : public IAccessible {
public:
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    // IAccessible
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

protected:
    AccessibleObject() = default;
    virtual ~AccessibleObject() = default;

    // Runs `body` (returning an HRESULT) guarded as every handler is; COM's
    // difference is where the error goes: the client is told E_FAIL.
    template <typename Body>
    static HRESULT Answer(Body&& body) noexcept
    {
        return Guarded(std::forward<Body>(body), [] { return E_FAIL; });
    }

private:
    std::atomic<ULONG> references_{1};
};

// A new BSTR of `text` in *result; S_FALSE and no string when it is empty.
HRESULT ReturnText(const std::wstring& text, BSTR* result);

// `object` in *result, with a reference of its own.
HRESULT ReturnObject(IDispatch* object, IDispatch** result);

// A role, a state or a child id: `value` in *result.
HRESULT ReturnNumber(LONG value, VARIANT* result);

// The child id `child` holds; none when it holds no number.
std::optional<LONG> ChildIdOf(const VARIANT& child);
VARIANT ChildIdVariant(LONG id);

}  // namespace vintrel
