/*
 * Converts between UTF-8 and UTF-16 by calling Windows twice, first to measure and then to fill a
 * string of that length, and reads a window's text into a buffer sized beforehand.
 */
#include "win32/text.h"

#include "win32/win32_error.h"

namespace vintrel {

std::wstring ToUtf16(std::string_view text)
{
    // Windows fails a conversion of length 0, so an empty text must return before that counts as
    // an error.
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    if (length <= 0) {
        ThrowLastError("MultiByteToWideChar");
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string ToUtf8(std::wstring_view text)
{
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        ThrowLastError("WideCharToMultiByte");
    }
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

std::wstring WindowText(HWND window)
{
    const auto length = static_cast<std::size_t>(GetWindowTextLengthW(window));
    // One more for the null GetWindowTextW writes: for "abc" the buffer holds 4, the call returns
    // 3 and resize drops the null.
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace vintrel
