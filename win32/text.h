#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vintrel {

// Windows shows UTF-16; the calculation core reads and writes UTF-8.
std::wstring ToUtf16(std::string_view text);
std::string ToUtf8(std::wstring_view text);

// A window's whole text, however long.
std::wstring WindowText(HWND window);

}  // namespace vintrel
