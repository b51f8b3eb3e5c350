#pragma once

// The harness that drives the Windows program from the outside: starting it,
// finding its windows, typing and clicking, reading texts, checking.

#include <windows.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "shell/text_scaling.h"
#include "win32/form_description.h"
#include "win32/value_list_editor_messages.h"

namespace vintrel::driver {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

inline constexpr auto kWindowTimeout = 30s;
inline constexpr auto kStepTimeout = 20s;
// Time for input to reach the program where nothing visible is expected to change.
inline constexpr auto kSettleTime = 400ms;

inline const std::wstring kCaption(form_description::kCaption);
inline const std::wstring kNotYetCalculated = L"предстоит посчитать";
inline const std::wstring kDefaultTurnCount = L"3.92156862745098";

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Narrow(const std::wstring& text);
void Check(bool condition, const std::string& what);
void CheckText(const std::wstring& actual, const std::wstring& expected, const std::string& what);
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kStepTimeout);
std::wstring ClassOf(HWND window);
std::size_t TextLengthOf(HWND window);
std::wstring TextOf(HWND window);
std::vector<HWND> TopLevelWindowsOf(DWORD processId);
HWND Child(HWND parent, const wchar_t* className);

// --- input -----------------------------------------------------------------

INPUT Key(WORD virtualKey, bool up);
void Send(std::vector<INPUT> inputs);

// Presses a key with the given modifier keys held.
void Press(WORD virtualKey, std::initializer_list<WORD> modifiers = {});
void Type(const std::wstring& text);
void MouseButton(DWORD flags);
void MoveMouse(POINT screen);
void ClickAt(POINT screen);
void Drag(POINT from, POINT to);
POINT ClientToScreenPoint(HWND window, POINT client);
POINT CentreOf(HWND window);

// The clipboard takes data only from an owner window.
void PutOnClipboard(const std::wstring& text);

// --- the form's scale on this screen --------------------------------------

// Texts measured in a font made from its description.
class MeasuringFont {
public:
    explicit MeasuringFont(const LOGFONTW& description);
    ~MeasuringFont();
    MeasuringFont(const MeasuringFont&) = delete;
    MeasuringFont& operator=(const MeasuringFont&) = delete;

    SIZE Extent(const std::wstring& text) const;
    // The height of "0", by which the program scales its layout.
    int TextHeight() const { return Extent(L"0").cy; }

private:
    HFONT font_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// The form's font as designed, its height following `pixelsPerInch`.
LOGFONTW FormFontAt(UINT pixelsPerInch);

// How the program lays the form out on this screen, worked out here from the
// screen's resolution alone: its font's text height there, and a length
// designed at 96 pixels per inch grown or shrunk by the program's rule.
struct ScreenScale {
    int textHeight;
    int operator()(int designed) const
    {
        return text_scaling::ScaledLength(designed, textHeight, form_description::kTextHeight);
    }
};
ScreenScale ScaleOfScreen();

// --- the program under test ------------------------------------------------

// One run of the program; ended by force if a case leaves it running.
class Program {
public:
    explicit Program(const std::wstring& path, std::optional<WORD> showCommand = std::nullopt)
    {
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        if (showCommand) {
            startup.dwFlags = STARTF_USESHOWWINDOW;
            startup.wShowWindow = *showCommand;
        }
        std::wstring commandLine = L"\"" + path + L"\"";
        Check(CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &process_),
              "could not start " + Narrow(path));
    }
    ~Program()
    {
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.hProcess, 1);
            WaitForSingleObject(process_.hProcess, 5000);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The first top-level window of the program with this class (and caption).
    HWND Window(const std::wstring& className, const std::optional<std::wstring>& caption = std::nullopt) const
    {
        for (HWND window : TopLevelWindowsOf(process_.dwProcessId)) {
            if (ClassOf(window) == className && (!caption || TextOf(window) == *caption)) {
                return window;
            }
        }
        return nullptr;
    }

    HWND WaitForWindow(const std::wstring& className, const std::optional<std::wstring>& caption = std::nullopt,
                       bool visible = true) const
    {
        HWND found = nullptr;
        WaitUntil(
            [&] {
                found = Window(className, caption);
                return found && (!visible || IsWindowVisible(found));
            },
            kWindowTimeout);
        Check(found != nullptr, "no window of class " + Narrow(className));
        return found;
    }

    HWND ApplicationWindow() const { return WaitForWindow(L"TApplication", std::nullopt, false); }

    // The error boxes on screen: dialogs owned by the application window.
    std::vector<HWND> ErrorBoxes() const
    {
        std::vector<HWND> boxes;
        const HWND application = Window(L"TApplication");
        for (HWND window : TopLevelWindowsOf(process_.dwProcessId)) {
            if (ClassOf(window) == L"#32770" && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == application) {
                boxes.push_back(window);
            }
        }
        return boxes;
    }

    HWND WaitForErrorBox() const
    {
        std::vector<HWND> boxes;
        Check(WaitUntil([&] { return !(boxes = ErrorBoxes()).empty(); }), "no error box appeared");
        std::this_thread::sleep_for(kSettleTime);
        Check(ErrorBoxes().size() == 1, "more than one error box");
        return boxes.front();
    }

    // The keyboard focus of the program's thread.
    HWND Focus() const
    {
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(process_.dwThreadId, &info);
        return info.hwndFocus;
    }

    DWORD ProcessId() const { return process_.dwProcessId; }

    // Sends a message whose lParam points at `data`, copied into the
    // program's memory: Windows carries such a pointer from one process to
    // another only for the messages it knows to, not for WM_DPICHANGED or
    // WM_GETDPISCALEDSIZE. Returns the copy as the window left it.
    template <class T>
    T SendWithData(HWND window, UINT message, WPARAM wParam, T data) const
    {
        void* copy = VirtualAllocEx(process_.hProcess, nullptr, sizeof data, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        Check(copy && WriteProcessMemory(process_.hProcess, copy, &data, sizeof data, nullptr),
              "could not copy a message's data into the program");
        SendMessageTimeoutW(window, message, wParam, reinterpret_cast<LPARAM>(copy), SMTO_ABORTIFHUNG, 10000, nullptr);
        const bool read = ReadProcessMemory(process_.hProcess, copy, &data, sizeof data, nullptr);
        VirtualFreeEx(process_.hProcess, copy, 0, MEM_RELEASE);
        Check(read, "could not read a message's data back from the program");
        return data;
    }

    // The exit code once it has ended on its own.
    DWORD WaitForExit() const
    {
        Check(WaitForSingleObject(process_.hProcess, 15000) == WAIT_OBJECT_0, "the program did not end");
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION process_ = {};
};

// The main window of a running program and its controls.
struct MainWindow {
    explicit MainWindow(const Program& running) : program(running), form(running.WaitForWindow(L"TForm1", kCaption))
    {
        button = Child(form, L"Button");
        table = Child(form, kValueListEditorClass);
        memo = Child(form, L"Edit");
        editor = table ? Child(table, L"Edit") : nullptr;
        Check(button && table && memo && editor, "a control of the main window is missing");
        SetForegroundWindow(form);
        Check(WaitUntil([&] { return program.Focus() == button; }), "the button does not have the focus at start");
    }

    int CurrentRow() const { return static_cast<int>(SendMessageW(table, kGetCurrentRow, 0, 0)); }
    int ColumnWidth(int column) const { return static_cast<int>(SendMessageW(table, kGetColumnWidth, column, 0)); }
    int RowHeight() const { return static_cast<int>(SendMessageW(table, kGetRowHeight, 0, 0)); }

    // From the button into the table's editor, on its current row.
    void TabIntoTable() const
    {
        Press(VK_TAB);
        Check(WaitUntil([&] { return program.Focus() == editor; }, patience), "Tab did not reach the table's editor");
    }

    // Row by row from the current one, or straight to the first or last.
    void GoToRow(int row) const
    {
        for (int tabs = 0; tabs < 3 && program.Focus() != editor; ++tabs) {
            const HWND before = program.Focus();
            Press(VK_TAB);
            // The table itself has the focus only on its way to its editor.
            WaitUntil([&] { return program.Focus() != before && program.Focus() != table; }, patience);
        }
        if (row == 1 || row == 6) {
            Press(row == 1 ? VK_UP : VK_DOWN, {VK_CONTROL});
        } else {
            for (int r = CurrentRow(); r != row; r += r < row ? 1 : -1) {
                Press(r < row ? VK_DOWN : VK_UP);
            }
        }
        Check(WaitUntil([&] { return CurrentRow() == row; }, patience),
              "could not move to row " + std::to_string(row) + ": on row " + std::to_string(CurrentRow()) +
                  ", the focus on a " + Narrow(ClassOf(program.Focus())));
    }

    // The value text of a row as its editor shows it.
    std::wstring RowText(int row) const
    {
        GoToRow(row);
        return TextOf(editor);
    }

    // A click gives the button the focus: once it has it, or an error box has
    // taken it, the click has been taken.
    void ClickButton() const
    {
        ClickAt(CentreOf(button));
        Check(WaitUntil([&] { return program.Focus() == button || !program.ErrorBoxes().empty(); }, patience),
              "the click did not reach the button");
    }

    // Waits for the turn count row to show `expected`, looked at from the table.
    void ExpectTurnCount(const std::wstring& expected) const
    {
        if (program.Focus() != editor) {
            TabIntoTable();
        }
        GoToRow(6);
        WaitUntil([&] { return TextOf(editor) == expected; }, patience);
        CheckText(TextOf(editor), expected, "row 6");
    }

    const Program& program;
    // How long a step may take; Wine's EDIT is slow with very long texts.
    std::chrono::milliseconds patience = kStepTimeout;
    HWND form;
    HWND button = nullptr;
    HWND table = nullptr;
    HWND memo = nullptr;
    HWND editor = nullptr;
};

struct Paths {
    std::wstring program;
    std::wstring failingStart;
    // The program without the functions of Windows 10 for each monitor's
    // resolution, as on Windows 7 SP1 and 8.1.
    std::wstring withoutPerMonitorFunctions;
    std::wstring work;
};

std::vector<std::wstring> SplitLines(const std::wstring& text);
std::wstring CopyProgramTo(const Paths& paths, const std::wstring& folder, const std::wstring& name);
void CloseAndExpectExitCodeZero(const Program& program, HWND window);

// The frame of most cases: starts the program at `path`, finds its main
// window, runs `body` on it, then closes the window and expects the program
// to end with exit code 0.
void RunWithMainWindow(const std::wstring& path, const std::function<void(MainWindow&)>& body);

// A case that is `body` on one run of the program, in that frame.
template <void (*body)(MainWindow&)>
void OnOneRun(const Paths& paths)
{
    RunWithMainWindow(paths.program, body);
}

// One case of the driver: its name, as the command line picks it, and its run.
struct Case {
    const char* name;
    void (*run)(const Paths&);
};

// Every case, in the order they run: driver_cases.cpp, then those of the
// form's scaling to the screen's resolution (driver_scaling_cases.cpp), then
// what a screen reader gets (accessibility_cases.cpp).
std::span<const Case> Cases();
std::span<const Case> ScalingCases();
std::span<const Case> AccessibilityCases();

// Shows the main window until the caller has taken its picture, then closes
// it; prints "ready" and the window's place on the screen as WxH+X+Y.
int ShowForScreenshot(const Paths& paths);

}  // namespace vintrel::driver
