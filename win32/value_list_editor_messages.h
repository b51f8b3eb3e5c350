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

// Returns the height of a row in pixels, without the grid line below it.
inline constexpr UINT kGetRowHeight = WM_USER + 3;

// lParam: a LOGFONTW in the table's process, which it fills with the
// description of its font (a font handle is of no use in another process).
// Returns the number of bytes written, 0 when it has no font.
inline constexpr UINT kGetFontDescription = WM_USER + 4;

inline constexpr wchar_t kValueListEditorClass[] = L"TValueListEditor";

}  // namespace vintrel
