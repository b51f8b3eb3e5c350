#pragma once

#include <windows.h>

namespace vintrel {

// Messages of the parameter table control ("TValueListEditor") for whoever
// drives it from outside, such as the tests.

// wParam: a column (0 key, 1 value). Returns the column's width in pixels,
// without the grid line beside it.
inline constexpr UINT kGetColumnWidth = WM_USER + 1;

// Returns the table row (1 to 6) of the current value cell.
inline constexpr UINT kGetCurrentRow = WM_USER + 2;

inline constexpr wchar_t kValueListEditorClass[] = L"TValueListEditor";

}  // namespace vintrel
