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
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "win32/form_description.h"
#include "win32/value_list_editor_messages.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Used by WaitForWindow alone, since it includes the time the program needs to start. Steps in a
// running program use kStepTimeout.
constexpr auto kWindowTimeout = 30s;
constexpr auto kStepTimeout = 20s;
// Time for input to reach the program where nothing visible is expected to change.
constexpr auto kSettleTime = 400ms;

// Taken from the program's own form description, so the window search in MainWindow follows a
// changed caption.
const std::wstring kCaption(vintrel::form_description::kCaption);
// Row 6 shows this text until a calculation has succeeded, so finding it there also proves that a
// failed calculation wrote nothing.
const std::wstring kNotYetCalculated = L"предстоит посчитать";
// The result for the values the table starts with: 100, 51, 300, 12 and 0.5. Cases that should
// leave those values in effect expect exactly this text.
const std::wstring kDefaultTurnCount = L"3.92156862745098";

// Thrown by Check and caught per case in wmain as a std::exception. The unwinding in between runs
// the destructor of Program, which ends a program the failed case left running.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Converts to UTF-8 for messages and for matching case names. The first call only measures and the
// second fills the string. The length is passed explicitly, so no terminator is counted. Empty
// text returns early because WideCharToMultiByte treats a length of 0 as an error.
std::string Narrow(const std::wstring& text)
{
    if (text.empty()) {
        return {};
    }
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                        nullptr);
    return narrow;
}

// Ends the current case by throwing when the condition is false. The text in `what` is built by
// the caller on success too.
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

// Polls every 50 ms and returns whether the condition came true. The condition is tested before
// the clock, so it runs at least once, and one that is met late still counts if the next test sees
// it. Callers also use the condition to store what they found, so it may have side effects. A
// timeout is only reported by the return value; the caller decides whether that is a failure.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kStepTimeout)
{
    const auto end = Clock::now() + timeout;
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
    // The buffer starts zeroed, so a window that vanished since it was listed gives an empty name,
    // which matches no class searched for here.
    std::array<wchar_t, 256> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return name.data();
}

// Asks for the length without copying the text, which keeps repeated polling cheap while a very
// long text is being pasted. The message waits at most 5 seconds for an answer.
std::size_t TextLengthOf(HWND window)
{
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    return length;
}

// Sends WM_GETTEXT itself because GetWindowText does not fetch the text of a control in another
// process. The buffer has one more character for the terminator, and the final resize drops it
// again: "100" has length 3, gets a buffer of 4, and is cut to the 3 characters copied.
std::wstring TextOf(HWND window)
{
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        5000, &copied);
    text.resize(copied);
    return text;
}

std::vector<HWND> TopLevelWindowsOf(DWORD processId)
{
    // The callback cannot capture anything, as EnumWindows takes a plain function pointer, so the
    // process id and the result list travel through the LPARAM.
    struct Search {
        DWORD processId;
        std::vector<HWND> found;
    } search{processId, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->processId) {
                s->found.push_back(window);
            }
            // TRUE keeps the enumeration going, so that every top-level window is looked at.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Finds the first direct child of the class. Grandchildren are not searched, which is what keeps
// the help text and the table's editor apart: both are of class Edit, but one is a child of the
// form and the other a child of the table.
HWND Child(HWND parent, const wchar_t* className)
{
    return FindWindowExW(parent, nullptr, className, nullptr);
}

// --- input -----------------------------------------------------------------

INPUT Key(WORD virtualKey, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Passes all events in one SendInput call, so no other input can fall between them, then gives the
// program 100 ms to take them. The events go wherever the system's input goes at that moment, not
// to a chosen window, so the program must be in the foreground.
void Send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    std::this_thread::sleep_for(100ms);
}

// Presses a key with the given modifier keys held.
void Press(WORD virtualKey, std::initializer_list<WORD> modifiers = {})
{
    // The modifiers go down first and come up last. Ctrl+Up is sent as Ctrl down, Up down, Up up,
    // Ctrl up; a modifier that was not released would stay held for the keys of later steps.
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

// Sends each UTF-16 unit as a Unicode key press and release, so the text does not depend on the
// keyboard layout. "50" becomes four events. The text goes to the control that has the focus.
void Type(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = c;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    Send(inputs);
}

// The event carries no position, so the button acts where the pointer is; call MoveMouse first.
void MouseButton(DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    Send({input});
}

// SetCursorPos places the pointer exactly, and the move event after it has a distance of zero, so
// it adds mouse input without shifting the pointer.
void MoveMouse(POINT screen)
{
    SetCursorPos(screen.x, screen.y);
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

// The button must go down at `from` and come up at `to`. Each step is sent separately, with the
// pause in Send after it, so the program can react to the press before the pointer moves.
void Drag(POINT from, POINT to)
{
    MoveMouse(from);
    MouseButton(MOUSEEVENTF_LEFTDOWN);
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

// The clipboard takes data only from an owner window.
void PutOnClipboard(const std::wstring& text)
{
    // Created on the first call and kept for the driver's lifetime. As a message-only window it is
    // not shown and does not take the focus from the program.
    static const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                              nullptr);
    Check(OpenClipboard(owner), "the clipboard could not be opened");
    EmptyClipboard();
    // CF_UNICODETEXT must end with a null character, hence the extra one: 102400 characters take
    // 204802 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    // The clipboard requires movable memory. Once SetClipboardData has succeeded the system owns
    // the block, so it is not freed here.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // The result is kept until the clipboard is closed, because a Check that threw earlier would
    // leave it open and block other programs, the tested one included.
    const bool stored = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    Check(stored, "the clipboard did not take the text");
}

// --- the program under test ------------------------------------------------

// One run of the program; ended by force if a case leaves it running.
class Program {
public:
    // Starts the program and returns without waiting for its windows. A show command is passed on
    // only if one is given; otherwise the flag stays clear and the program gets no particular
    // command.
    explicit Program(const std::wstring& path, std::optional<WORD> showCommand = std::nullopt)
    {
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        if (showCommand) {
            startup.dwFlags = STARTF_USESHOWWINDOW;
            startup.wShowWindow = *showCommand;
        }
        // CreateProcessW may write into the command line, so it needs a buffer of its own. The
        // quotes keep a path with spaces in one piece.
        std::wstring commandLine = L"\"" + path + L"\"";
        Check(CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process_),
              "could not start " + Narrow(path));
    }
    // The wait of 0 ms only asks whether the process has ended. A running one is terminated and
    // then waited for, because TerminateProcess returns before the process is gone and the next
    // case should not meet its windows.
    ~Program()
    {
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.hProcess, 1);
            WaitForSingleObject(process_.hProcess, 5000);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    // The object owns the process and thread handles; a copy would close them a second time.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The first top-level window of the program with this class (and caption).
    HWND Window(const std::wstring& className, const std::optional<std::wstring>& caption = std::nullopt) const
    {
        for (HWND window : TopLevelWindowsOf(process_.dwProcessId)) {
            // The class is compared first, so windows of other classes are not sent a message for
            // their text.
            if (ClassOf(window) == className && (!caption || TextOf(window) == *caption)) {
                return window;
            }
        }
        return nullptr;
    }

    // Waits up to kWindowTimeout for the window to exist and, unless `visible` is false, to be
    // visible. The check after the wait fails only if no window was found. Pass false for a window
    // that is expected to stay hidden.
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
        // Collected afresh on each call, so callers can poll it both for a box to appear and for
        // it to close.
        std::vector<HWND> boxes;
        const HWND application = Window(L"TApplication");
        for (HWND window : TopLevelWindowsOf(process_.dwProcessId)) {
            if (ClassOf(window) == L"#32770" && IsWindowVisible(window) &&
                GetWindow(window, GW_OWNER) == application) {
                boxes.push_back(window);
            }
        }
        return boxes;
    }

    // Waits for the first box, then lets kSettleTime pass and counts again, so a second box raised
    // by the same step has time to show up and fail the case. The condition stores the list it
    // found, and its first entry is returned.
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
        // GetGUIThreadInfo can read the focus of a thread in another process, which GetFocus
        // cannot. It is asked about the program's first thread, the one CreateProcessW reported.
        // Without a focused window the result is null.
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(process_.dwThreadId, &info);
        return info.hwndFocus;
    }

    DWORD ProcessId() const { return process_.dwProcessId; }

    // The exit code once it has ended on its own.
    DWORD WaitForExit() const
    {
        // The wait has to come before the exit code is read, because a process that is still
        // running reports STILL_ACTIVE instead of a code.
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
    // Waits for the form, finds its controls and brings it to the front. It returns once the
    // button has the focus, so each case that uses it starts with its keys going to the button. It
    // suits only a start in which the main window is shown and activated.
    explicit MainWindow(const Program& program)
        : program(program), form(program.WaitForWindow(L"TForm1", kCaption))
    {
        button = Child(form, L"Button");
        table = Child(form, vintrel::kValueListEditorClass);
        memo = Child(form, L"Edit");
        // The editor is a child of the table, not of the form, so the table must be found first.
        editor = table ? Child(table, L"Edit") : nullptr;
        Check(button && table && memo && editor, "a control of the main window is missing");
        SetForegroundWindow(form);
        Check(WaitUntil([&] { return program.Focus() == button; }), "the button does not have the focus at start");
    }

    // Asks the table itself through its own message. Row 0 is the title row and the fields are
    // rows 1 to 6. SendMessageW returns only once the program has answered.
    int CurrentRow() const { return static_cast<int>(SendMessageW(table, vintrel::kGetCurrentRow, 0, 0)); }
    int ColumnWidth(int column) const
    {
        return static_cast<int>(SendMessageW(table, vintrel::kGetColumnWidth, column, 0));
    }

    // From the button into the table's editor, on its current row.
    void TabIntoTable() const
    {
        // Relies on the focus being on the button: from the help text, Tab would lead to the
        // button instead.
        Press(VK_TAB);
        Check(WaitUntil([&] { return program.Focus() == editor; }, patience), "Tab did not reach the table's editor");
    }

    // Row by row from the current one, or straight to the first or last.
    void GoToRow(int row) const
    {
        // The Tab order has three stops, the button, the editor and the help text, so three
        // presses are enough to reach the editor from any of them. Each press waits for the focus
        // to settle before the next, or a Tab too many could go past the editor.
        for (int tabs = 0; tabs < 3 && program.Focus() != editor; ++tabs) {
            const HWND before = program.Focus();
            Press(VK_TAB);
            // The table itself has the focus only on its way to its editor.
            WaitUntil([&] { return program.Focus() != before && program.Focus() != table; }, patience);
        }
        if (row == 1 || row == 6) {
            Press(row == 1 ? VK_UP : VK_DOWN, {VK_CONTROL});
        } else {
            // Counts the presses from the row read at the start instead of asking again after each
            // key. From row 2 to row 5, r runs through 2, 3 and 4 and sends three Downs; from 6 to
            // 4 it sends two Ups. No key is sent if the row is already current.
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
        // Leaves the table on that row, with the focus in the editor, so a case that goes on
        // typing changes this row.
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
        // After ClickButton or Enter at the start the focus is on the button, which is where
        // TabIntoTable has to begin.
        if (program.Focus() != editor) {
            TabIntoTable();
        }
        GoToRow(6);
        // The result of the wait is not used, because the comparison that follows fails after a
        // timeout and shows the text that was really there.
        WaitUntil([&] { return TextOf(editor) == expected; }, patience);
        CheckText(TextOf(editor), expected, "row 6");
    }

    // Only a reference, so the Program must be declared before the MainWindow and outlive it, as
    // in each case below.
    const Program& program;
    // How long a step may take; Wine's EDIT is slow with very long texts.
    std::chrono::milliseconds patience = kStepTimeout;
    // The handles are looked up once by the constructor and stay valid while the program keeps its
    // main window.
    HWND form;
    HWND button = nullptr;
    HWND table = nullptr;
    HWND memo = nullptr;
    HWND editor = nullptr;
};

// Built once in wmain. `work` receives the renamed copies and is where the screenshot mode looks
// for its signal file.
struct Paths {
    std::wstring program;
    std::wstring failingStart;
    std::wstring work;
};

// Splits at CR LF and keeps empty lines, so the result has one entry more than there are breaks. A
// text that ends with a break gives an empty last line, and an empty text gives one empty line.
std::vector<std::wstring> SplitLines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::wstring CopyProgramTo(const Paths& paths, const std::wstring& folder, const std::wstring& name)
{
    const std::wstring directory = paths.work + L"\\" + folder;
    // CreateDirectoryW makes one level at a time, so the work folder comes first. Its results are
    // not looked at, since a folder left from an earlier run is fine; a folder that is really
    // missing makes the copy below fail.
    CreateDirectoryW(paths.work.c_str(), nullptr);
    CreateDirectoryW(directory.c_str(), nullptr);
    const std::wstring path = directory + L"\\" + name;
    // FALSE lets the copy replace one from an earlier run.
    Check(CopyFileW(paths.program.c_str(), path.c_str(), FALSE), "could not copy the program to " + Narrow(path));
    return path;
}

// The usual last step of a case. The message is posted, not sent, so the driver does not wait
// inside the program's closing and can time the exit with WaitForExit.
void CloseAndExpectExitCodeZero(const Program& program, HWND window)
{
    PostMessageW(window, WM_CLOSE, 0, 0);
    Check(program.WaitForExit() == 0, "exit code not 0");
}

// --- the cases -------------------------------------------------------------

void StartState(const Paths& paths)
{
    Program program(paths.program);
    MainWindow window(program);
    CheckText(TextOf(program.ApplicationWindow()), L"vintrel", "application title");

    RECT client;
    GetClientRect(window.form, &client);
    // GetClientRect reports left and top as 0, so right and bottom are the width and height.
    Check(client.right == 436 && client.bottom == 574,
          "client area " + std::to_string(client.right) + "x" + std::to_string(client.bottom));
    RECT frame;
    GetWindowRect(window.form, &frame);
    Check(frame.left == 244 && frame.top == 107,
          "window at " + std::to_string(frame.left) + "," + std::to_string(frame.top));
    const LONG style = GetWindowLongW(window.form, GWL_STYLE);
    Check((style & WS_SYSMENU) && !(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME)),
          "not a fixed dialog frame with only a close box");
    Check(GetWindow(window.form, GW_OWNER) == program.ApplicationWindow(),
          "the main window is not owned by the application window");

    const std::vector<std::wstring> lines = SplitLines(TextOf(window.memo));
    Check(lines.size() == 26, "help text has " + std::to_string(lines.size()) + " lines");
    CheckText(lines[0], L"Рабочая частота - минимально возможная частгота, на которой будет", "help line 1");
    // The comparison is exact, so the space at the end of this line counts.
    CheckText(lines[20], L"ближе к целому числу. Чем меньше витков, тем лучше параметры ", "help line 21");
    CheckText(lines[22], L"однако не следует делать их количество меньше 3", "help line 23");
    for (int i : {2, 23, 24, 25}) {
        CheckText(lines[static_cast<std::size_t>(i)], L"", "help line " + std::to_string(i + 1));
    }
    Check(GetWindowLongW(window.memo, GWL_STYLE) & ES_READONLY, "the help text is not read-only");
    CheckText(TextOf(window.button), L"Считать", "button caption");
    // The mask keeps only the button type, so other style bits do not disturb the comparison.
    const LONG buttonStyle = GetWindowLongW(window.button, GWL_STYLE) & BS_TYPEMASK;
    Check(buttonStyle != BS_DEFPUSHBUTTON, "the button is a default button");

    window.TabIntoTable();
    const std::array<std::wstring, 6> values = {L"100", L"51", L"300", L"12", L"0.5", kNotYetCalculated};
    for (int row = 1; row <= 6; ++row) {
        CheckText(window.RowText(row), values[static_cast<std::size_t>(row - 1)], "row " + std::to_string(row));
    }
    Check(window.ColumnWidth(0) == 287 && window.ColumnWidth(1) == 140, "column widths at start");
    CloseAndExpectExitCodeZero(program, window.form);
}

void EnterAfterStartComputes(const Paths& paths)
{
    Program program(paths.program);
    MainWindow window(program);
    // Sent without moving the focus first, since MainWindow has already waited for the button to
    // have it.
    Press(VK_RETURN);
    window.ExpectTurnCount(kDefaultTurnCount);
    CloseAndExpectExitCodeZero(program, window.form);
}

struct FocusCase {
    const char* name;
    WORD key;
    std::initializer_list<WORD> modifiers;
    // A pointer to member, because the table of cases is written before the window handles exist;
    // it is resolved against the MainWindow of the running program.
    HWND MainWindow::*expected;
};

// The cases form one chain: each starts where the one before left the focus, and the first starts
// on the button. A case that is added, removed or moved must keep the chain connected, which is
// why some rows do nothing but lead back to the button.
void FocusMovesBetweenTheControls(const Paths& paths)
{
    const FocusCase cases[] = {
        {"Tab: button to table", VK_TAB, {}, &MainWindow::editor},
        {"Tab: table to help text", VK_TAB, {}, &MainWindow::memo},
        {"Tab: help text to button", VK_TAB, {}, &MainWindow::button},
        {"Shift+Tab: button to help text", VK_TAB, {VK_SHIFT}, &MainWindow::memo},
        {"Shift+Tab: help text to table", VK_TAB, {VK_SHIFT}, &MainWindow::editor},
        {"Shift+Tab: table to button", VK_TAB, {VK_SHIFT}, &MainWindow::button},
        {"Right on the button: table", VK_RIGHT, {}, &MainWindow::editor},
        {"Shift+Tab back to the button", VK_TAB, {VK_SHIFT}, &MainWindow::button},
        {"Down on the button: table", VK_DOWN, {}, &MainWindow::editor},
        {"Shift+Tab back to the button again", VK_TAB, {VK_SHIFT}, &MainWindow::button},
        {"Left on the button: help text", VK_LEFT, {}, &MainWindow::memo},
        {"Tab back to the button", VK_TAB, {}, &MainWindow::button},
        {"Up on the button: help text", VK_UP, {}, &MainWindow::memo},
    };
    Program program(paths.program);
    MainWindow window(program);
    for (const FocusCase& c : cases) {
        Press(c.key, c.modifiers);
        const HWND expected = window.*c.expected;
        Check(WaitUntil([&] { return program.Focus() == expected; }), std::string("focus after ") + c.name);
    }
    CloseAndExpectExitCodeZero(program, window.form);
}

void TypedTextIsUsedWithoutLeavingTheCell(const Paths& paths)
{
    Program program(paths.program);
    MainWindow window(program);
    window.TabIntoTable();
    Type(L"50");
    // Typing replaces 100 rather than adding to it, because the text is selected when Tab enters
    // the editor.
    Check(WaitUntil([&] { return TextOf(window.editor) == L"50"; }), "typing replaced the selected text");
    window.ClickButton();
    // Halving row 1 from 100 to 50 doubles the result: 2 * 3.92156862745098 is 7.84313725490196.
    // The default result would mean that the typed text was ignored.
    window.ExpectTurnCount(L"7.84313725490196");
    CheckText(window.RowText(1), L"50", "row 1 after the click");
    CloseAndExpectExitCodeZero(program, window.form);
}

void EscRestoresTheLoadedText(const Paths& paths)
{
    Program program(paths.program);
    MainWindow window(program);
    window.TabIntoTable();
    Type(L"abc");
    Check(WaitUntil([&] { return TextOf(window.editor) == L"abc"; }), "typed text shown");
    Press(VK_ESCAPE);
    Check(WaitUntil([&] { return TextOf(window.editor) == L"100"; }), "Esc did not restore row 1");
    window.ClickButton();
    // The default result shows that the calculation used the restored 100; with "abc" it would
    // have raised an error box instead.
    window.ExpectTurnCount(kDefaultTurnCount);
    CloseAndExpectExitCodeZero(program, window.form);
}

struct TableKeyCase {
    const char* name;
    WORD key;
    std::initializer_list<WORD> modifiers;
    // The row the case is brought to before the key, and the row expected after it. Equal numbers
    // mean that the key must not move anything.
    int from;
    int to;
};

void TableKeysMoveBetweenRowsOneToSix(const Paths& paths)
{
    const TableKeyCase cases[] = {
        {"Down", VK_DOWN, {}, 1, 2},
        {"Up", VK_UP, {}, 3, 2},
        {"Up on row 1", VK_UP, {}, 1, 1},
        {"Down on row 6 adds nothing", VK_DOWN, {}, 6, 6},
        {"Page Down", VK_NEXT, {}, 2, 6},
        {"Page Up", VK_PRIOR, {}, 5, 1},
        {"Ctrl+Down", VK_DOWN, {VK_CONTROL}, 3, 6},
        {"Ctrl+Up", VK_UP, {VK_CONTROL}, 4, 1},
        {"Insert adds nothing", VK_INSERT, {}, 4, 4},
        {"Ctrl+Delete deletes nothing", VK_DELETE, {VK_CONTROL}, 6, 6},
    };
    Program program(paths.program);
    MainWindow window(program);
    window.TabIntoTable();
    for (const TableKeyCase& c : cases) {
        // Each case sets its own starting row, so the order of the cases does not matter.
        window.GoToRow(c.from);
        Press(c.key, c.modifiers);
        // A fixed pause instead of WaitUntil, because several cases expect the row to stay:
        // waiting for row 4 after Insert on row 4 would succeed before the key had arrived.
        std::this_thread::sleep_for(kSettleTime);
        Check(window.CurrentRow() == c.to, std::string(c.name) + ": row " + std::to_string(window.CurrentRow()));
    }
    // The row number alone would not reveal that Ctrl+Delete had emptied the row, so its text is
    // checked as well.
    CheckText(window.RowText(6), kNotYetCalculated, "row 6 after Ctrl+Delete");
    CloseAndExpectExitCodeZero(program, window.form);
}

struct CellEdit {
    int row;
    std::wstring value;
};

struct MouseCase {
    const char* name;
    int from;
    // Receives the window so that the action can work out cell positions when it runs, from the
    // widths of that moment.
    std::function<void(const MainWindow&)> act;
    int to;
};

// The centre of a cell of the table, in screen coordinates.
POINT CellCentre(const MainWindow& window, int column, int row)
{
    // One extra pixel per row for the line between rows. With a row height of 18 the pitch is 19,
    // and row 3 is centred at 3 * 19 + 9 = 66.
    constexpr int kRowPitch = vintrel::form_description::kRowHeight + 1;
    // The second column starts after the first and a line of one pixel. With widths of 287 and 140
    // its centre is at 287 + 1 + 70 = 358, and that of the first column at 143.
    const int x = column == 0 ? window.ColumnWidth(0) / 2 : window.ColumnWidth(0) + 1 + window.ColumnWidth(1) / 2;
    return ClientToScreenPoint(window.table, {x, row * kRowPitch + kRowPitch / 2});
}

// A positive delta turns the wheel away from the user, a negative one towards the user. mouseData
// is unsigned, and the cast keeps the bits of a negative delta, which Windows reads back as
// signed.
void Wheel(int delta)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(delta);
    Send({input});
}

void TheMouseMovesBetweenValueCellsOnly(const Paths& paths)
{
    const MouseCase cases[] = {
        {"wheel towards the user", 3, [](const MainWindow&) { Wheel(-WHEEL_DELTA); }, 4},
        {"wheel away from the user", 3, [](const MainWindow&) { Wheel(WHEEL_DELTA); }, 2},
        {"wheel on row 6", 6, [](const MainWindow&) { Wheel(-WHEEL_DELTA); }, 6},
        {"click on a value cell", 1, [](const MainWindow& w) { ClickAt(CellCentre(w, 1, 4)); }, 4},
        {"click on a key cell", 2, [](const MainWindow& w) { ClickAt(CellCentre(w, 0, 5)); }, 2},
        {"click on the title row", 2, [](const MainWindow& w) { ClickAt(CellCentre(w, 1, 0)); }, 2},
    };
    Program program(paths.program);
    MainWindow window(program);
    window.TabIntoTable();
    for (const MouseCase& c : cases) {
        window.GoToRow(c.from);
        // Puts the pointer over the table before each action, since Windows may send wheel input
        // to the window under the pointer instead of the focused one.
        MoveMouse(CellCentre(window, 1, 3));
        c.act(window);
        // A pause, not a wait for the row, as three of the cases expect it to stay where it was.
        std::this_thread::sleep_for(kSettleTime);
        Check(window.CurrentRow() == c.to, std::string(c.name) + ": row " + std::to_string(window.CurrentRow()));
        Check(program.Focus() == window.editor, std::string(c.name) + ": the focus left the table's editor");
    }
    CloseAndExpectExitCodeZero(program, window.form);
}

struct ErrorCase {
    const char* name;
    // Applied in order to one run of the program. The last one is the cell still open when the
    // button is clicked, and its text must survive the error.
    std::vector<CellEdit> edits;
    std::wstring message;
};

void ErrorsShowOneBoxPerClick(const Paths& paths)
{
    // A 0 in row 1 makes the divisor zero. With row 4 at 0 as well the dividend is zero too, and
    // zero over zero is reported as an invalid operation, not as a division by zero.
    const ErrorCase cases[] = {
        {"not a number", {{1, L"x1"}}, L"'x1' is not a valid floating point value."},
        {"division by zero", {{1, L"0"}}, L"Floating point division by zero."},
        {"zero over zero", {{1, L"0"}, {4, L"0"}}, L"Invalid floating point operation."},
    };
    for (const ErrorCase& c : cases) {
        Program program(paths.program);
        MainWindow window(program);
        window.TabIntoTable();
        for (const CellEdit& edit : c.edits) {
            window.GoToRow(edit.row);
            Type(edit.value);
        }
        const std::wstring lastValue = c.edits.back().value;
        // The second click must bring the same single box again, which shows that the first error
        // left the window and its values usable.
        for (int click = 1; click <= 2; ++click) {
            const std::string what = std::string(c.name) + ", click " + std::to_string(click);
            window.ClickButton();
            const HWND box = program.WaitForErrorBox();
            CheckText(TextOf(box), L"vintrel", what + ": box caption");
            CheckText(TextOf(GetDlgItem(box, 0xFFFF)), c.message, what + ": box text");
            // Checked while the box is still open: a disabled owner is what makes the box modal.
            // The check at the end of the loop confirms that the form is enabled again.
            Check(!IsWindowEnabled(window.form), what + ": the main window takes input behind the box");
            // Posted straight to the box, so closing it does not depend on where the box is or on
            // which window has the input.
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            Check(WaitUntil([&] { return program.ErrorBoxes().empty(); }), what + ": the box did not close");
            // The click gave the button the focus; it has it again.
            Check(WaitUntil([&] { return program.Focus() == window.button; }),
                  what + ": the focus went to " + Narrow(ClassOf(program.Focus())) + ", not back to the button");
            CheckText(TextOf(window.editor), lastValue, what + ": the cell's text");
            Check(IsWindowEnabled(window.form), what + ": the main window stays disabled");
        }
        // Two failed calculations must leave the result row untouched.
        CheckText(window.RowText(6), kNotYetCalculated, std::string(c.name) + ": row 6");
        CloseAndExpectExitCodeZero(program, window.form);
    }
}

struct LongTextCase {
    const char* name;
    // The length of the whole text in characters, with the final "51" included; it must be at
    // least 2, as the zeros fill the rest.
    std::size_t length;
};

// Leading zeros do not count, so only the whole text reads as 51: cut
// anywhere, it would read as 0 and divide by zero.
void LongTextsPastedIntoACellAreUsedWhole(const Paths& paths)
{
    const LongTextCase cases[] = {
        // Over three times an EDIT's default limit. Wine 8 does not carry a
        // clipboard text of a few hundred KiB from one process to another, so
        // a megabyte cannot be pasted here by another program.
        {"100 KiB", 100 * 1024},
    };
    for (const LongTextCase& c : cases) {
        // For 102400 characters this is 102398 zeros and "51". Row 2 holds 51 from the start, so a
        // text that is read whole gives the default result.
        const std::wstring value = std::wstring(c.length - 2, L'0') + L"51";
        Program program(paths.program);
        MainWindow window(program);
        // Raised before the first step, because GoToRow, ClickButton and ExpectTurnCount all wait
        // for `patience`.
        window.patience = 90s;
        window.TabIntoTable();
        window.GoToRow(2);
        PutOnClipboard(value);
        Press('V', {VK_CONTROL});
        // Waits for the full length before clicking, so the calculation does not start on a partly
        // pasted text.
        Check(WaitUntil([&] { return TextLengthOf(window.editor) == value.size(); }, 60s),
              std::string(c.name) + ": the editor holds " + std::to_string(TextLengthOf(window.editor)) +
                  " characters");
        window.ClickButton();
        // ClickButton also returns when an error box has taken the focus, so the driver waits a
        // moment and then makes sure that there is none.
        std::this_thread::sleep_for(kSettleTime);
        Check(program.ErrorBoxes().empty(), std::string(c.name) + ": an error box appeared");
        window.ExpectTurnCount(kDefaultTurnCount);
        CloseAndExpectExitCodeZero(program, window.form);
    }
}

struct DragCase {
    const char* name;
    // Positions are in the table's client coordinates. The drag stays at this height and starts at
    // the current column boundary.
    int fromY;
    int toX;
    int keyWidth;
    int valueWidth;
};

// The cases build on each other: each drag starts from the widths the one before left, so the two
// refused drags expect the 200 and 227 of the first. The widths always add up to 427, as 287 + 140
// do at the start, because the value column takes what the key column gives up. A key width of 1
// is refused and 2 is accepted.
void DraggingTheColumnBoundaryInTheTitleRow(const Paths& paths)
{
    const DragCase cases[] = {
        {"to 200 in the title row", 9, 200, 200, 227},
        {"in a data row: no change", 27, 120, 200, 227},
        {"to 1 pixel: not taken", 9, 1, 200, 227},
        {"to 2 pixels", 9, 2, 2, 425},
    };
    Program program(paths.program);
    MainWindow window(program);
    for (const DragCase& c : cases) {
        // Read again for each case, since an earlier drag has moved the boundary.
        const int boundary = window.ColumnWidth(0);
        Drag(ClientToScreenPoint(window.table, {boundary, c.fromY}),
             ClientToScreenPoint(window.table, {c.toX, c.fromY}));
        std::this_thread::sleep_for(kSettleTime);
        Check(window.ColumnWidth(0) == c.keyWidth && window.ColumnWidth(1) == c.valueWidth,
              std::string(c.name) + ": widths " + std::to_string(window.ColumnWidth(0)) + " and " +
                  std::to_string(window.ColumnWidth(1)));
    }
    CloseAndExpectExitCodeZero(program, window.form);
}

struct CloseCase {
    const char* name;
    std::function<void(const Program&, const MainWindow&)> close;
};

void ClosingEndsWithExitCodeZero(const Paths& paths)
{
    const CloseCase cases[] = {
        {"close box",
         [](const Program&, const MainWindow& w) {
             RECT frame;
             GetWindowRect(w.form, &frame);
             // Estimates the middle of the close box from the system metrics: half a caption
             // button in from the right border, half a caption height down from the top one.
             const int border = GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CXEDGE);
             const POINT box = {frame.right - border - GetSystemMetrics(SM_CXSIZE) / 2,
                                frame.top + border + GetSystemMetrics(SM_CYCAPTION) / 2};
             // Asks the window what lies at the point before clicking, so a wrong estimate fails
             // here with its coordinates instead of as a program that did not end.
             const LRESULT hit = SendMessageW(w.form, WM_NCHITTEST, 0, MAKELPARAM(box.x, box.y));
             Check(hit == HTCLOSE, "no close box at " + std::to_string(box.x) + "," + std::to_string(box.y));
             ClickAt(box);
         }},
        {"Alt+F4", [](const Program&, const MainWindow&) { Press(VK_F4, {VK_MENU}); }},
        {"window menu Close",
         [](const Program&, const MainWindow& w) { PostMessageW(w.form, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"WM_CLOSE", [](const Program&, const MainWindow& w) { PostMessageW(w.form, WM_CLOSE, 0, 0); }},
        {"taskbar entry Close",
         [](const Program& p, const MainWindow&) {
             PostMessageW(p.ApplicationWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
         }},
        {"end of session",
         [](const Program& p, const MainWindow&) {
             const HWND application = p.ApplicationWindow();
             DWORD_PTR mayEnd = 0;
             // Sent rather than posted because the answer is needed. It follows the order Windows
             // uses at the end of a session: first the question, then WM_ENDSESSION with TRUE. The
             // second answer is not looked at; the exit code decides.
             SendMessageTimeoutW(application, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &mayEnd);
             Check(mayEnd == TRUE, "the end of the session was refused");
             SendMessageTimeoutW(application, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
         }},
    };
    for (const CloseCase& c : cases) {
        // Each way of closing ends the process, so each needs a run of its own.
        Program program(paths.program);
        MainWindow window(program);
        c.close(program, window);
        const DWORD code = program.WaitForExit();
        Check(code == 0, std::string(c.name) + ": exit code " + std::to_string(code));
    }
}

// Uses Program alone, as MainWindow would wait for a form that must not appear here. The exit code
// is 0 although the start failed, and the process ends only after the box has been answered.
void AFailingStartShowsOneBoxAndEndsWithZero(const Paths& paths)
{
    Program program(paths.failingStart);
    const HWND box = program.WaitForErrorBox();
    CheckText(TextOf(box), L"vintrel_failing_start", "box caption");
    CheckText(TextOf(GetDlgItem(box, 0xFFFF)), L"The form description could not be read.", "box text");
    Check(program.Window(L"TForm1") == nullptr, "a main window exists");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    Check(program.WaitForExit() == 0, "exit code not 0");
}

struct TitleCase {
    std::wstring folder;
    std::wstring name;
    std::wstring title;
};

void TitlesOfRenamedCopies(const Paths& paths)
{
    // The expected titles keep the first letter of the file name, turn the rest to lower case and
    // stop at the first dot. VINTREL.EXE gives Vintrel, Vintrel.old.exe loses ".old" too, and .exe
    // leaves nothing. The dot in the folder my.apps must not count.
    const TitleCase cases[] = {
        {L"upper", L"VINTREL.EXE", L"Vintrel"},
        {L"my.apps", L"Vintrel.old.exe", L"Vintrel"},
        {L"bare", L".exe", L""},
    };
    for (const TitleCase& c : cases) {
        Program program(CopyProgramTo(paths, c.folder, c.name));
        MainWindow window(program);
        CheckText(TextOf(program.ApplicationWindow()), c.title, "title of " + Narrow(c.name));
        CloseAndExpectExitCodeZero(program, window.form);
    }
}

void TheLaunchersShowCommand(const Paths& paths)
{
    {
        // The braces end this run before the second one starts, so the search for windows and the
        // foreground check meet one program at a time.
        Program program(paths.program, SW_SHOWMAXIMIZED);
        const HWND form = program.WaitForWindow(L"TForm1", kCaption);
        Check(WaitUntil([&] { return IsZoomed(form) != FALSE; }), "not maximised");
        CloseAndExpectExitCodeZero(program, form);
    }
    {
        Program program(paths.program, SW_SHOWMINNOACTIVE);
        const HWND application = program.ApplicationWindow();
        Check(WaitUntil([&] { return IsIconic(application) != FALSE; }), "the application is not minimised");
        // The next checks expect something not to happen, so the program first gets time to do it.
        std::this_thread::sleep_for(kSettleTime);
        // The form exists but must stay hidden, so the search does not ask for a visible one.
        const HWND form = program.WaitForWindow(L"TForm1", kCaption, false);
        Check(!IsWindowVisible(form), "the main window is shown");
        DWORD foregroundProcess = 0;
        GetWindowThreadProcessId(GetForegroundWindow(), &foregroundProcess);
        Check(foregroundProcess != program.ProcessId(), "the program was activated");
        PostMessageW(form, WM_CLOSE, 0, 0);
        Check(program.WaitForExit() == 0, "exit code not 0");
    }
}

// Writes to the current user's settings, and the value stays after the case. A program reads it at
// its start, so this must be called before the Program is created.
void SetRegionalDecimalSeparator(const std::wstring& separator)
{
    HKEY key = nullptr;
    Check(RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS,
          "the regional settings could not be opened");
    // A REG_SZ value is stored with its terminator: "," takes 4 bytes.
    const auto bytes = static_cast<DWORD>((separator.size() + 1) * sizeof(wchar_t));
    const LSTATUS status =
        RegSetValueExW(key, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE*>(separator.c_str()), bytes);
    // The key is closed before the status is checked, because Check may throw.
    RegCloseKey(key);
    Check(status == ERROR_SUCCESS, "the decimal separator could not be set");
}

struct SeparatorCase {
    std::wstring separator;
    std::wstring dutyFactor;
    std::wstring turnCount;
};

// The separator comes from the user's regional settings, for the values read
// and for the turn count written. Wine 8 keeps the regional values a process
// has read, so a change while the program runs cannot be shown here; each
// case starts the program afresh.
void TheDecimalSeparatorComesFromTheRegionalSettings(const Paths& paths)
{
    // The point comes last for a reason: the setting outlasts this case, and the other cases type
    // and expect numbers with a point, such as 0.5.
    const SeparatorCase cases[] = {
        {L",", L"0,5", L"3,92156862745098"},
        {L".", L"0.5", kDefaultTurnCount},
    };
    for (const SeparatorCase& c : cases) {
        SetRegionalDecimalSeparator(c.separator);
        Program program(paths.program);
        MainWindow window(program);
        window.TabIntoTable();
        window.GoToRow(5);
        // The same number as the starting value, written with the separator under test, so the
        // result has the default digits and differs only in its separator.
        Type(c.dutyFactor);
        window.ClickButton();
        std::this_thread::sleep_for(kSettleTime);
        Check(program.ErrorBoxes().empty(), "separator " + Narrow(c.separator) + ": an error box appeared");
        window.ExpectTurnCount(c.turnCount);
        CloseAndExpectExitCodeZero(program, window.form);
    }
}

// Shows the main window until the caller has taken its picture, then closes it.
int ShowForScreenshot(const Paths& paths)
{
    Program program(paths.program);
    MainWindow window(program);
    std::puts("ready");
    // Without the flush "ready" could sit in the buffer when the output goes to a pipe, and the
    // caller would wait for it in vain.
    std::fflush(stdout);
    const std::wstring done = paths.work + L"\\screenshot-taken";
    // The caller signals by creating this file. A file left from an earlier run would end the wait
    // at once. After 60 seconds the window is closed in the same way, without an error.
    WaitUntil([&] { return GetFileAttributesW(done.c_str()) != INVALID_FILE_ATTRIBUTES; }, 60s);
    CloseAndExpectExitCodeZero(program, window.form);
    return 0;
}

struct Case {
    // Printed in the report and also compared with the names given on the command line, so
    // changing it changes how the case is selected.
    const char* name;
    void (*run)(const Paths&);
};

// Run in this order. Each case starts its own program, so one that fails does not stop the others.
const Case kCases[] = {
    {"start state", StartState},
    {"Enter after start computes the default turn count", EnterAfterStartComputes},
    {"focus moves between the controls", FocusMovesBetweenTheControls},
    {"typed text is used without leaving the cell", TypedTextIsUsedWithoutLeavingTheCell},
    {"Esc restores the loaded text", EscRestoresTheLoadedText},
    {"table keys move between rows 1 to 6", TableKeysMoveBetweenRowsOneToSix},
    {"the mouse moves between value cells only", TheMouseMovesBetweenValueCellsOnly},
    {"errors show one box per click", ErrorsShowOneBoxPerClick},
    {"long texts pasted into a cell are used whole", LongTextsPastedIntoACellAreUsedWhole},
    {"dragging the column boundary in the title row", DraggingTheColumnBoundaryInTheTitleRow},
    {"closing ends with exit code 0", ClosingEndsWithExitCodeZero},
    {"a failing start shows one box and ends with 0", AFailingStartShowsOneBoxAndEndsWithZero},
    {"titles of renamed copies", TitlesOfRenamedCopies},
    {"the launcher's show command", TheLaunchersShowCommand},
    {"the decimal separator comes from the regional settings", TheDecimalSeparatorComesFromTheRegionalSettings},
};

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const bool screenshot = argc > 1 && std::wstring(argv[1]) == L"--screenshot";
    // Drops the option so that the folders have the same positions in both modes.
    if (screenshot) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fputs("usage: vintrel_driver [--screenshot] PROGRAM_FOLDER WORK_FOLDER [CASE...]\n", stderr);
        return 2;
    }
    const Paths paths = {std::wstring(argv[1]) + L"\\vintrel.exe",
                         std::wstring(argv[1]) + L"\\vintrel_failing_start.exe", argv[2]};
    if (screenshot) {
        try {
            return ShowForScreenshot(paths);
        } catch (const std::exception& error) {
            std::printf("screenshot: %s\n", error.what());
            return 1;
        }
    }
    int passed = 0;
    int failed = 0;
    for (const Case& c : kCases) {
        // Without names after the two folders every case runs; otherwise a case runs only if one
        // argument equals its whole name. The arguments are converted to UTF-8 for the comparison.
        if (argc > 3 && std::none_of(argv + 3, argv + argc, [&](const wchar_t* name) {
                return Narrow(name) == c.name;
            })) {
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
        // Completes the line begun in either branch with the time the case took, measured with a
        // clock that does not jump.
        std::printf(" (%lld ms)\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count()));
        // Shows each result as soon as it is known, even when the output is redirected.
        std::fflush(stdout);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed;
}
