#pragma once

#include <string_view>

#include "win32/form_layout.h"

namespace vintrel::form_description {

// The main window as designed, in pixels at 96 pixels per inch. Its layout
// and texts are those of the Designer form in form/ (form_layout.h and,
// for the parameter table's captions and lines, form/form_table.h are made from
// it at build time); what is Windows' own is here.

inline constexpr std::wstring_view kFontName = L"MS Sans Serif";
inline constexpr int kFontHeight = 11;  // 8 points
// The height of "0" in that font at 96 pixels per inch; the scaling rule's yardstick.
inline constexpr int kTextHeight = 13;

// The value column's designed width; it is refitted whenever the table is sized.
inline constexpr int kValueColumnWidth = 140;

}  // namespace vintrel::form_description
