/*
 * Supplies the answers an accessible object gives until a subclass overrides them, and the helpers
 * that fill a client's out parameters. The defaults either report an empty result, through the
 * helpers or directly, or return a plain "not supported" code without touching their out
 * parameters. An object's life is ruled by its reference count, which starts at one for its
 * creator and ends in Release.
 */
#include "win32/accessible_object.h"

namespace vintrel {

// The result is cleared before anything can fail, so the client never finds an old pointer there.
// The length is passed on, so zeros inside the text survive; the client frees the string with
// SysFreeString.
HRESULT ReturnText(const std::wstring& text, BSTR* result)
{
    if (!result) {
        return E_POINTER;
    }
    *result = nullptr;
    if (text.empty()) {
        return S_FALSE;
    }
    *result = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *result ? S_OK : E_OUTOFMEMORY;
}

HRESULT ReturnObject(IDispatch* object, IDispatch** result)
{
    if (!result) {
        return E_POINTER;
    }
    *result = object;
    if (!object) {
        return S_FALSE;
    }
    // This reference belongs to the client, which releases it when done. Without it, that release
    // would use up a reference held by someone else.
    object->AddRef();
    return S_OK;
}

HRESULT ReturnNumber(LONG value, VARIANT* result)
{
    if (!result) {
        return E_POINTER;
    }
    // Overwrites the variant without clearing it, so a string or object already in it would not be
    // freed.
    result->vt = VT_I4;
    result->lVal = value;
    return S_OK;
}

std::optional<LONG> ChildIdOf(const VARIANT& child)
{
    // Nothing is converted: a VT_I2 holding 3 gives no id, just as VT_EMPTY does.
    if (child.vt != VT_I4) {
        return std::nullopt;
    }
    return child.lVal;
}

// The counterpart of ChildIdOf. A VT_I4 variant owns nothing, so the receiver has nothing to free.
VARIANT ChildIdVariant(LONG id)
{
    VARIANT variant;
    variant.vt = VT_I4;
    variant.lVal = id;
    return variant;
}

HRESULT AccessibleObject::QueryInterface(REFIID id, void** object)
{
    if (!object) {
        return E_POINTER;
    }
    // All three interfaces lie on one inheritance chain and share one pointer, which also meets
    // COM's rule that IUnknown is always the same pointer for an object.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() { return ++references_; }

ULONG AccessibleObject::Release()
{
    // Kept in a local because references_ is gone after the delete. From 2 this returns 1 and the
    // object lives on; from 1 it returns 0 and the object is deleted.
    const ULONG left = --references_;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT AccessibleObject::GetTypeInfoCount(UINT* count)
{
    if (!count) {
        return E_POINTER;
    }
    *count = 0;
    // Zero announces that there is no type information, in agreement with GetTypeInfo below.
    return S_OK;
}

HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent) { return ReturnObject(nullptr, parent); }

HRESULT AccessibleObject::get_accChildCount(long* count)
{
    if (!count) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}

// S_FALSE with a null object tells the client that the child has no accessible object of its own.
HRESULT AccessibleObject::get_accChild(VARIANT, IDispatch** object) { return ReturnObject(nullptr, object); }
HRESULT AccessibleObject::get_accName(VARIANT, BSTR* name) { return ReturnText({}, name); }
HRESULT AccessibleObject::get_accValue(VARIANT, BSTR*) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::get_accDescription(VARIANT, BSTR* description) { return ReturnText({}, description); }
HRESULT AccessibleObject::get_accRole(VARIANT, VARIANT*) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::get_accState(VARIANT, VARIANT*) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::get_accHelp(VARIANT, BSTR* help) { return ReturnText({}, help); }
HRESULT AccessibleObject::get_accHelpTopic(BSTR*, VARIANT, long*) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) { return ReturnText({}, shortcut); }

HRESULT AccessibleObject::get_accFocus(VARIANT* focus)
{
    if (!focus) {
        return E_POINTER;
    }
    // VT_EMPTY is set even though the answer is S_FALSE, so the client can read or clear the
    // variant.
    focus->vt = VT_EMPTY;
    return S_FALSE;
}

HRESULT AccessibleObject::get_accSelection(VARIANT* selection)
{
    if (!selection) {
        return E_POINTER;
    }
    selection->vt = VT_EMPTY;
    return S_FALSE;
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT, BSTR* action) { return ReturnText({}, action); }
HRESULT AccessibleObject::accSelect(long, VARIANT) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::accLocation(long*, long*, long*, long*, VARIANT) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::accNavigate(long, VARIANT, VARIANT*) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::accHitTest(long, long, VARIANT*) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::accDoDefaultAction(VARIANT) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

}  // namespace vintrel
