#pragma once

#include <windows.h>

#include "shell/exception_hook.h"
#include "win32/win32_error.h"

namespace vintrel {

// The window of one object of ours, as in the BaseWindow pattern of the Win32
// samples: it registers the window class once per process, creates the window
// with the object as its own and throws when Windows refuses, forgets the
// window once Windows has destroyed it (WM_NCDESTROY) and destroys it when the
// object goes. Derived::HandleMessage sees every message from WM_NCCREATE to
// WM_NCDESTROY, under the guard.
template <class Derived>
class BaseWindow {
public:
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;

    HWND Handle() const { return window_; }

    // The object whose window `window` is, or none.
    static Derived* Of(HWND window) { return reinterpret_cast<Derived*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

protected:
    BaseWindow() = default;

    // The derived object is gone already: the window's last messages go to
    // Windows alone.
    ~BaseWindow()
    {
        if (window_) {
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            DestroyWindow(window_);
        }
    }

    void CreateHandle(WNDCLASSEXW windowClass, DWORD exStyle, const wchar_t* caption, DWORD style, const RECT& bounds,
                      HWND parent, HMENU menu = nullptr)
    {
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = Procedure;
        WNDCLASSEXW existing = {};
        if (!GetClassInfoExW(windowClass.hInstance, windowClass.lpszClassName, &existing)) {
            RegisterClassExW(&windowClass);
        }
        if (!CreateWindowExW(exStyle, windowClass.lpszClassName, caption, style, bounds.left, bounds.top,
                             bounds.right - bounds.left, bounds.bottom - bounds.top, parent, menu,
                             windowClass.hInstance, static_cast<Derived*>(this))) {
            ThrowLastError("CreateWindowExW");
        }
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
    {
        if (message == WM_NCCREATE) {
            auto* created = static_cast<Derived*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
            static_cast<BaseWindow*>(created)->window_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        }
        Derived* self = Of(window);
        if (!self) {
            return DefWindowProcW(window, message, wParam, lParam);
        }
        const LRESULT result = Guarded([&] { return self->HandleMessage(window, message, wParam, lParam); });
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            static_cast<BaseWindow*>(self)->window_ = nullptr;
        }
        return result;
    }

    HWND window_ = nullptr;
};

}  // namespace vintrel
