#pragma once

#include <windows.h>

namespace vintrel {

// What Windows 10 1607 added for windows on monitors of different
// resolutions. They are looked up by name, so that the program still starts
// on Windows 7 SP1 and 8.1, which lack them; there both are null.
struct PerMonitorFunctions {
    UINT(WINAPI* dpiForWindow)(HWND window) = nullptr;
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi) = nullptr;
};

// The lookup in user32, on its own so that a test build can put one of its own
// in its place, to run the program as on the older systems.
PerMonitorFunctions LookUpPerMonitorFunctions();

}  // namespace vintrel
