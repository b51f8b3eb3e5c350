#pragma once

#include <windows.h>

#include <string>

namespace vintrel {

// Tells a screen reader `text` without moving the focus: a UI Automation
// notification from `window`'s element where Windows has them (Windows 10
// 1709 on). Where it has none nothing is raised here; the caller's control
// raises its own value change.
void NotifyScreenReader(HWND window, const std::wstring& text);

}  // namespace vintrel
