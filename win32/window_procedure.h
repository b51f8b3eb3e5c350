#pragma once

#include <windows.h>

#include "shell/exception_hook.h"

namespace vintrel {

// The window procedure of every window class of ours. The window's object is
// passed as the creation parameter; its HandleMessage sees every message from
// WM_NCCREATE to WM_NCDESTROY, under the guard.
template <class Window>
LRESULT CALLBACK GuardedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    const LRESULT result = Guarded([&] { return self->HandleMessage(window, message, wParam, lParam); });
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    return result;
}

// Registers a window class of ours once per process.
template <class Window>
void RegisterWindowClass(WNDCLASSEXW windowClass)
{
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = GuardedWindowProcedure<Window>;
    WNDCLASSEXW existing = {};
    if (!GetClassInfoExW(windowClass.hInstance, windowClass.lpszClassName, &existing)) {
        RegisterClassExW(&windowClass);
    }
}

}  // namespace vintrel
