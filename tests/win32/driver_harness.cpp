// Drives the Windows program from the outside, as a user would: it starts
// vintrel.exe, finds its windows by class and caption, types and clicks with
// SendInput, reads texts with WM_GETTEXT and finds each error box as a dialog
// owned by the application window.
//
//   vintrel_driver.exe PROGRAM_FOLDER WORK_FOLDER
//
// PROGRAM_FOLDER holds vintrel.exe and vintrel_failing_start.exe; renamed
// copies are made in WORK_FOLDER. Prints one line per case and a summary;
// the exit code is the number of failed cases.

#include "tests/win32/driver_harness.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "win32/dpi_arithmetic.h"

namespace vintrel::driver {

std::string Narrow(const std::wstring& text)
{
    // WideCharToMultiByte treats a length of 0 as an error, so empty text returns before it.
    if (text.empty()) {
        return {};
    }
    // The first call only counts the UTF-8 bytes. As the source length is given explicitly, the
    // count has no terminator in it: three Cyrillic letters give 6, and the string is exactly that
    // long.
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                        nullptr);
    return narrow;
}

void Check(bool condition, const std::string& what)
{
    if (!condition) {
        throw Failure(what);
    }
}

void CheckText(const std::wstring& actual, const std::wstring& expected, const std::string& what)
{
    Check(actual == expected, what + ": \"" + Narrow(actual) + "\", expected \"" + Narrow(expected) + "\"");
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto end = Clock::now() + timeout;
    // The condition is tested before the clock, so it runs at least once even with a zero timeout,
    // and a change during the last sleep still counts as success.
    while (!condition()) {
        if (Clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

std::wstring ClassOf(HWND window)
{
    // Window class names are at most 256 characters long. The zeroed array gives an empty string
    // when the window is already gone.
    std::array<wchar_t, 256> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return name.data();
}

std::size_t TextLengthOf(HWND window)
{
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    return length;
}

std::wstring TextOf(HWND window)
{
    // The messages are sent directly because GetWindowTextW does not fetch the text of a control
    // in another process. SMTO_ABORTIFHUNG and the 5 seconds keep a hung program from blocking the
    // driver.
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    // WM_GETTEXT counts the terminator in the buffer size but not in its result: for 5 characters
    // the buffer holds 6, 5 are reported as copied, and the resize drops the terminator.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    text.resize(copied);
    return text;
}

// Named, with CALLBACK (stdcall on 32-bit Windows, which a lambda cannot be).
struct WindowsOfProcess {
    DWORD processId;
    std::vector<HWND> found;

    static BOOL CALLBACK CollectOne(HWND window, LPARAM self) noexcept
    {
        auto* search = reinterpret_cast<WindowsOfProcess*>(self);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == search->processId) {
            // An exception must not unwind through the system's enumeration; noexcept ends the
            // driver instead if the vector cannot grow.
            search->found.push_back(window);
        }
        return TRUE;
    }
};

std::vector<HWND> TopLevelWindowsOf(DWORD processId)
{
    WindowsOfProcess search{processId, {}};
    // EnumWindows returns only after the last callback, so the address of a local is valid
    // throughout.
    EnumWindows(&WindowsOfProcess::CollectOne, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Searches direct children only and returns the first in Z order, or null if there is none.
HWND Child(HWND parent, const wchar_t* className) { return FindWindowExW(parent, nullptr, className, nullptr); }

INPUT Key(WORD virtualKey, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void Send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // SendInput only queues the events; the pause gives the receiving program time to act on them.
    // A click is three sends, so it takes at least 300 ms.
    std::this_thread::sleep_for(100ms);
}

void Press(WORD virtualKey, std::initializer_list<WORD> modifiers)
{
    // All events go in one SendInput call, so no other input can fall between them. Ctrl+Down
    // becomes four: Ctrl down, Down down, Down up, Ctrl up.
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers) {
        inputs.push_back(Key(modifier, false));
    }
    inputs.push_back(Key(virtualKey, false));
    inputs.push_back(Key(virtualKey, true));
    for (WORD modifier : modifiers) {
        inputs.push_back(Key(modifier, true));
    }
    Send(inputs);
}

void Type(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        // With KEYEVENTF_UNICODE the UTF-16 unit travels in wScan and wVk stays 0, so the text
        // does not depend on the keyboard layout. A character outside the basic plane goes as its
        // two surrogates.
        input.ki.wScan = c;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    Send(inputs);
}

void MouseButton(DWORD flags)
{
    // No position is given, so the button acts wherever the cursor is; callers move the mouse
    // first.
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    Send({input});
}

void MoveMouse(POINT screen)
{
    SetCursorPos(screen.x, screen.y);
    // A relative move by 0, 0 leaves the cursor on its pixel but sends a real mouse event through
    // the input queue.
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    Send({input});
}

void ClickAt(POINT screen)
{
    MoveMouse(screen);
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    MouseButton(MOUSEEVENTF_LEFTUP);
}

void Drag(POINT from, POINT to)
{
    MoveMouse(from);
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    // The button is still held here, so the program sees this move as dragging.
    MoveMouse(to);
    MouseButton(MOUSEEVENTF_LEFTUP);
}

POINT ClientToScreenPoint(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    return client;
}

POINT CentreOf(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void PutOnClipboard(const std::wstring& text)
{
    // One message-only window, made on the first call and kept for all later ones.
    static const HWND owner =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    Check(OpenClipboard(owner), "the clipboard could not be opened");
    // Emptying makes the window that opened the clipboard its owner, which SetClipboardData needs.
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // Once stored, the memory belongs to the system and must not be freed here. The result is
    // checked only after CloseClipboard, so that a failure does not leave the clipboard open to
    // this process.
    const bool stored = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    Check(stored, "the clipboard did not take the text");
}

MeasuringFont::MeasuringFont(const LOGFONTW& description)
{
    font_ = CreateFontIndirectW(&description);
    // A throwing constructor runs no destructor, so this check comes before the device context is
    // made.
    Check(font_ != nullptr, "no font " + Narrow(description.lfFaceName) + " could be made");
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, font_);
}

MeasuringFont::~MeasuringFont()
{
    // A font cannot be deleted properly while selected, so the earlier one goes back first.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(font_);
}

SIZE MeasuringFont::Extent(const std::wstring& text) const
{
    SIZE size = {};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

LOGFONTW FormFontAt(UINT pixelsPerInch)
{
    namespace form = form_description;
    LOGFONTW description = {};
    // A negative lfHeight asks for the height of the characters, a positive one for that of the
    // whole cell.
    description.lfHeight =
        -dpi_arithmetic::ScaledFontHeight(form::kFontHeight, static_cast<int>(pixelsPerInch), form::kPixelsPerInch);
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = RUSSIAN_CHARSET;
    // copy adds no terminator; the zeroed structure and the one place held back supply it.
    form::kFontName.copy(description.lfFaceName, LF_FACESIZE - 1);
    return description;
}

// The driver is aware of each monitor's resolution, so that the system's is
// the screen's.
ScreenScale ScaleOfScreen() { return {MeasuringFont(FormFontAt(GetDpiForSystem())).TextHeight()}; }

std::vector<std::wstring> SplitLines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    // Only the pair CR LF separates lines, hence the step of 2.
    for (std::size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // The rest is added even when empty: "a\r\n" gives "a" and "", and empty text gives one empty
    // line.
    lines.push_back(text.substr(start));
    return lines;
}

std::wstring CopyProgramTo(const Paths& paths, const std::wstring& folder, const std::wstring& name)
{
    const std::wstring directory = paths.work + L"\\" + folder;
    // CreateDirectoryW makes one level at a time, so the outer folder comes first. Results are
    // ignored because the folders may exist already; the copy below fails if one is really
    // missing.
    CreateDirectoryW(paths.work.c_str(), nullptr);
    CreateDirectoryW(directory.c_str(), nullptr);
    const std::wstring path = directory + L"\\" + name;
    Check(CopyFileW(paths.program.c_str(), path.c_str(), FALSE), "could not copy the program to " + Narrow(path));
    return path;
}

void CloseAndExpectExitCodeZero(const Program& program, HWND window)
{
    // Posted, not sent, so the driver does not wait inside the program's handling of the message;
    // the time limit in WaitForExit applies instead.
    PostMessageW(window, WM_CLOSE, 0, 0);
    Check(program.WaitForExit() == 0, "exit code not 0");
}

void RunWithMainWindow(const std::wstring& path, const std::function<void(MainWindow&)>& body)
{
    Program program(path);
    MainWindow window(program);
    // If the body throws, the orderly close is skipped and the destructor of Program ends the
    // process.
    body(window);
    CloseAndExpectExitCodeZero(program, window.form);
}

// Runs every case, or those `names` names; prints one line for each and a
// summary. Returns the number of those that failed.
int RunCases(const Paths& paths, std::span<wchar_t*> names)
{
    std::vector<Case> cases;
    for (const std::span<const Case> group : {Cases(), ScalingCases(), AccessibilityCases()}) {
        cases.insert(cases.end(), group.begin(), group.end());
    }
    int passed = 0;
    int failed = 0;
    for (const Case& c : cases) {
        // Without names every case runs. Names only filter: the order stays that of the tables,
        // whatever the command line says.
        if (!names.empty() &&
            std::none_of(names.begin(), names.end(), [&](const wchar_t* name) { return Narrow(name) == c.name; })) {
            continue;
        }
        const auto start = Clock::now();
        try {
            c.run(paths);
            ++passed;
            std::printf("[  OK  ] %s", c.name);
        } catch (const std::exception& error) {
            ++failed;
            std::printf("[FAILED] %s: %s", c.name, error.what());
        }
        std::printf(" (%lld ms)\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count()));
        // Shows each result at once, even when the output goes to a file or pipe.
        std::fflush(stdout);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed;
}

}  // namespace vintrel::driver

int wmain(int argc, wchar_t** argv)
{
    using namespace vintrel::driver;
    // Coordinates and sizes as the program, aware of each monitor's
    // resolution, has them, not scaled to 96 pixels per inch.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const bool screenshot = argc > 1 && std::wstring(argv[1]) == L"--screenshot";
    if (screenshot) {
        // Dropping the option puts the program folder back at argv[1] and the work folder at
        // argv[2], so the code below serves both modes.
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fputs("usage: vintrel_driver [--screenshot] PROGRAM_FOLDER WORK_FOLDER [CASE...]\n", stderr);
        return 2;
    }
    const Paths paths = {std::wstring(argv[1]) + L"\\vintrel.exe",
                         std::wstring(argv[1]) + L"\\vintrel_failing_start.exe",
                         std::wstring(argv[1]) + L"\\vintrel_without_per_monitor_functions.exe", argv[2]};
    if (screenshot) {
        try {
            return ShowForScreenshot(paths);
        } catch (const std::exception& error) {
            std::printf("screenshot: %s\n", error.what());
            return 1;
        }
    }
    // With just the two folders argc is 3, the span is empty and every case runs.
    return RunCases(paths, std::span<wchar_t*>(argv + 3, argv + argc));
}
