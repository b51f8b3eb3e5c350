// The cases the driver runs against the Windows program, each as a user
// would meet it.

#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "shell/table_rules.h"
#include "tests/win32/driver_harness.h"

namespace vintrel::driver {
namespace {

// Adds to every row and column step below. Positions worked out without it would drift by one line
// width per row or column crossed.
constexpr int kGridLine = table_rules::kGridLineWidth;

// The value column's width beside a key column `keyWidth` wide: what the two
// columns and their grid lines leave of the table, which is 140 pixels at 96
// pixels per inch.
int ValueColumnFilling(const MainWindow& window, int keyWidth)
{
    // The width is read from the live window, so the result follows the screen's scale.
    RECT client;
    GetClientRect(window.table, &client);
    return client.right - keyWidth - 2 * kGridLine;
}

// The vertical middle of a table row, in the table's client coordinates.
int RowMiddle(const MainWindow& window, int row)
{
    // Row 0 is the title row and each row takes its height plus one grid line. Row 2's middle is
    // two such steps down plus half a row. This holds for equal row heights and a table that is
    // not scrolled.
    return row * (window.RowHeight() + kGridLine) + window.RowHeight() / 2;
}

// Compares the freshly started program with the form's design: title, size, position, window
// styles, help text, button kind, table values and column widths. No calculation is started, so
// row 6 must still show the not yet calculated text.
void StartState(MainWindow& window)
{
    CheckText(TextOf(window.program.ApplicationWindow()), L"vintrel", "application title");

    // The form as designed, at 96 pixels per inch, and grown to the screen's.
    const ScreenScale scale = ScaleOfScreen();
    RECT client;
    GetClientRect(window.form, &client);
    // Sizes grow with the screen's scale, so both expected numbers go through `scale`. The
    // position checked below is the same at any scale.
    Check(client.right == scale(436) && client.bottom == scale(574),
          "client area " + std::to_string(client.right) + "x" + std::to_string(client.bottom) + ", expected " +
              std::to_string(scale(436)) + "x" + std::to_string(scale(574)));
    RECT frame;
    GetWindowRect(window.form, &frame);
    Check(frame.left == 244 && frame.top == 107,
          "window at " + std::to_string(frame.left) + "," + std::to_string(frame.top));
    const LONG style = GetWindowLongW(window.form, GWL_STYLE);
    // WS_SYSMENU goes with the close box. The three styles ruled out would add a minimise box, a
    // maximise box or a resizable border.
    Check((style & WS_SYSMENU) && !(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME)),
          "not a fixed dialog frame with only a close box");
    Check(GetWindow(window.form, GW_OWNER) == window.program.ApplicationWindow(),
          "the main window is not owned by the application window");

    const std::vector<std::wstring> lines = SplitLines(TextOf(window.memo));
    // The checks below index this list up to 25, its last entry when there are 26 lines.
    Check(lines.size() == 26, "help text has " + std::to_string(lines.size()) + " lines");
    CheckText(lines[0], L"Рабочая частота - минимально возможная частгота, на которой будет", "help line 1");
    // The expected text ends in a space, which is part of the help text's line.
    CheckText(lines[20], L"ближе к целому числу. Чем меньше витков, тем лучше параметры ", "help line 21");
    CheckText(lines[22], L"однако не следует делать их количество меньше 3", "help line 23");
    for (int i : {2, 23, 24, 25}) {
        CheckText(lines[static_cast<std::size_t>(i)], L"", "help line " + std::to_string(i + 1));
    }
    Check(GetWindowLongW(window.memo, GWL_STYLE) & ES_READONLY, "the help text is not read-only");
    CheckText(TextOf(window.button), L"Считать", "button caption");
    // The low bits of a button's style hold its kind as a number, not as separate flags, so they
    // are masked out and compared as a whole.
    const LONG buttonStyle = GetWindowLongW(window.button, GWL_STYLE) & BS_TYPEMASK;
    Check(buttonStyle != BS_DEFPUSHBUTTON, "the button is a default button");

    window.TabIntoTable();
    // In row order, so row 1 is at index 0. Row 6 is the turn count, which only a calculation
    // fills in.
    const std::array<std::wstring, 6> values = {L"100", L"51", L"300", L"12", L"0.5", kNotYetCalculated};
    for (int row = 1; row <= 6; ++row) {
        CheckText(window.RowText(row), values[static_cast<std::size_t>(row - 1)], "row " + std::to_string(row));
    }
    Check(window.ColumnWidth(0) == scale(287) && window.ColumnWidth(1) == ValueColumnFilling(window, scale(287)),
          "column widths at start: " + std::to_string(window.ColumnWidth(0)) + " and " +
              std::to_string(window.ColumnWidth(1)));
}

// Nothing is clicked or tabbed to first, so this passes only if the button has the focus as soon
// as the program is up.
void EnterAfterStartComputes(MainWindow& window)
{
    Press(VK_RETURN);
    window.ExpectTurnCount(kDefaultTurnCount);
}

// One step of a focus walk: the key to press and the control that must then have the focus.
// `expected` is a pointer to a member, so the steps can be listed without handles and looked up in
// the window of the current run.
struct FocusCase {
    const char* name;
    WORD key;
    std::initializer_list<WORD> modifiers;
    HWND MainWindow::*expected;
};

// One continuous walk, starting on the button. Each step begins where the one before left the
// focus, so steps cannot be reordered or removed singly. Tab goes from button to table to help
// text and round again. On the button, Right and Down act like Tab, Left and Up like Shift+Tab.
void FocusMovesBetweenTheControls(MainWindow& window)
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
    for (const FocusCase& c : cases) {
        Press(c.key, c.modifiers);
        const HWND expected = window.*c.expected;
        // The key is handled in another process, so the focus arrives some time after the press
        // and has to be polled for.
        Check(WaitUntil([&] { return window.program.Focus() == expected; }), std::string("focus after ") + c.name);
    }
}

// A key pressed with the focus on one of the three controls, and whether it must start a
// calculation. With both `onHelpText` and `intoTable` false, the focus stays on the button.
struct ButtonKeyCase {
    const char* name;
    // Shift+Tab from the button, which has the focus at start: none, or to
    // the help text.
    bool onHelpText;
    bool intoTable;
    WORD key;
    bool computes;
};

// Enter and Space press the button when it has the focus, and no key does
// elsewhere: it is not the window's default button, and Esc is no Cancel.
void KeysPressTheButtonOnlyWhenItHasTheFocus(const Paths& paths)
{
    // Each case gets its own run, since a calculation in one would leave row 6 filled for the
    // next. Enter on the button is covered by EnterAfterStartComputes.
    const ButtonKeyCase cases[] = {
        {"Space on the button", false, false, VK_SPACE, true},
        {"Esc on the button", false, false, VK_ESCAPE, false},
        {"Enter in the table", false, true, VK_RETURN, false},
        {"Enter on the help text", true, false, VK_RETURN, false},
        {"Esc on the help text", true, false, VK_ESCAPE, false},
    };
    for (const ButtonKeyCase& c : cases) {
        RunWithMainWindow(paths.program, [&](MainWindow& window) {
            if (c.onHelpText) {
                Press(VK_TAB, {VK_SHIFT});
                Check(WaitUntil([&] { return window.program.Focus() == window.memo; }),
                      std::string(c.name) + ": no focus");
            }
            if (c.intoTable) {
                window.TabIntoTable();
            }
            Press(c.key);
            // Most cases expect nothing to happen, and there is no event to wait for then. The
            // pause gives a wrong reaction time to show before the checks look for it.
            std::this_thread::sleep_for(kSettleTime);
            // Aimed at Esc, which would close the window if it were treated as Cancel.
            Check(IsWindowVisible(window.form), std::string(c.name) + ": the window closed");
            Check(window.program.ErrorBoxes().empty(), std::string(c.name) + ": an error box appeared");
            if (c.onHelpText) {
                // Back to the button, from which Tab reaches the table.
                Press(VK_TAB);
                Check(WaitUntil([&] { return window.program.Focus() == window.button; }),
                      std::string(c.name) + ": no way back");
            }
            window.ExpectTurnCount(c.computes ? kDefaultTurnCount : kNotYetCalculated);
        });
    }
}

// The help text is read from its first line, with a caret, however the focus
// arrives: nothing of it is selected.
void TheHelpTextTakesTheFocusWithNothingSelected(MainWindow& window)
{
    // A walk like the one in FocusMovesBetweenTheControls, where each step depends on the one
    // before. It reaches the help text in three ways: backwards from the button, forwards from the
    // table, and by arrow key. The other steps only move the focus on to the next starting point.
    const FocusCase cases[] = {
        {"Shift+Tab from the button", VK_TAB, {VK_SHIFT}, &MainWindow::memo},
        {"Tab to the button", VK_TAB, {}, &MainWindow::button},
        {"Tab to the table", VK_TAB, {}, &MainWindow::editor},
        {"Tab from the table", VK_TAB, {}, &MainWindow::memo},
        {"Tab to the button again", VK_TAB, {}, &MainWindow::button},
        {"Left on the button", VK_LEFT, {}, &MainWindow::memo},
    };
    for (const FocusCase& c : cases) {
        Press(c.key, c.modifiers);
        const HWND expected = window.*c.expected;
        Check(WaitUntil([&] { return window.program.Focus() == expected; }), std::string("focus after ") + c.name);
        if (expected != window.memo) {
            continue;
        }
        // EM_GETSEL returns the selection's start in the low word and its end in the high word.
        // Equal values mean a bare caret.
        const auto selection = static_cast<DWORD>(SendMessageW(window.memo, EM_GETSEL, 0, 0));
        Check(LOWORD(selection) == HIWORD(selection), std::string(c.name) + ": selection " +
                                                          std::to_string(LOWORD(selection)) + " to " +
                                                          std::to_string(HIWORD(selection)));
        Check(SendMessageW(window.memo, EM_GETFIRSTVISIBLELINE, 0, 0) == 0,
              std::string(c.name) + ": the help text is scrolled");
    }
}

// Goes straight from typing to the button, with no key that would finish the edit. Row 1 drops
// from 100 to 50, and the count doubles from 3.92156862745098 to 7.84313725490196. The old value
// would give the smaller count.
void TypedTextIsUsedWithoutLeavingTheCell(MainWindow& window)
{
    window.TabIntoTable();
    Type(L"50");
    // Arriving in the cell selects its text, so typing must leave just 50, with nothing of the old
    // 100.
    Check(WaitUntil([&] { return TextOf(window.editor) == L"50"; }), "typing replaced the selected text");
    window.ClickButton();
    window.ExpectTurnCount(L"7.84313725490196");
    CheckText(window.RowText(1), L"50", "row 1 after the click");
}

// Esc must undo the edit for the calculation as well as on screen. If abc were still in use, the
// click would fail as x1 does in ErrorsShowOneBoxPerClick instead of giving the default count.
void EscRestoresTheLoadedText(MainWindow& window)
{
    window.TabIntoTable();
    Type(L"abc");
    Check(WaitUntil([&] { return TextOf(window.editor) == L"abc"; }), "typed text shown");
    Press(VK_ESCAPE);
    Check(WaitUntil([&] { return TextOf(window.editor) == L"100"; }), "Esc did not restore row 1");
    window.ClickButton();
    window.ExpectTurnCount(kDefaultTurnCount);
}

// A key pressed on row `from` and the row that must be current afterwards. Equal rows mean the key
// must not move.
struct TableKeyCase {
    const char* name;
    WORD key;
    std::initializer_list<WORD> modifiers;
    int from;
    int to;
};

// Each case first goes to its own starting row, so unlike the focus walks the cases do not depend
// on each other. Page Up, Page Down and the Ctrl+arrow keys go to the first or last value row from
// wherever they are pressed.
void TableKeysMoveBetweenRowsOneToSix(MainWindow& window)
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
    window.TabIntoTable();
    for (const TableKeyCase& c : cases) {
        window.GoToRow(c.from);
        Press(c.key, c.modifiers);
        // A fixed pause rather than a wait for row `to`: where `from` and `to` are equal, such a
        // wait would succeed at once, before the key had been handled.
        std::this_thread::sleep_for(kSettleTime);
        Check(window.CurrentRow() == c.to, std::string(c.name) + ": row " + std::to_string(window.CurrentRow()));
    }
    // Staying on row 6 does not show that the row survived, so its text is checked too.
    CheckText(window.RowText(6), kNotYetCalculated, "row 6 after Ctrl+Delete");
}

// Text to type into the value cell of `row`, where row 1 is the first one below the title.
struct CellEdit {
    int row;
    std::wstring value;
};

// A mouse action started from row `from` and the row that must be current afterwards. `act` is
// given the window because cell positions depend on the column widths and row height of the
// current run.
struct MouseCase {
    const char* name;
    int from;
    std::function<void(const MainWindow&)> act;
    int to;
    // A click on the current cell places the caret; arriving on a row selects
    // its whole text.
    bool caretPlaced = false;
};

// The centre of a cell of the table, in screen coordinates.
POINT CellCentre(const MainWindow& window, int column, int row)
{
    // Column 0 starts at the table's left edge. Column 1 starts after it and one grid line.
    const int x =
        column == 0 ? window.ColumnWidth(0) / 2 : window.ColumnWidth(0) + kGridLine + window.ColumnWidth(1) / 2;
    return ClientToScreenPoint(window.table, {x, RowMiddle(window, row)});
}

// Turns the wheel at the pointer's present position, so the caller has to place the pointer first.
// A positive delta turns away from the user.
void Wheel(int delta)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    // `mouseData` is unsigned, and the cast keeps the bits of a negative delta: -120 is passed as
    // 4294967176, which is read back as -120.
    input.mi.mouseData = static_cast<DWORD>(delta);
    Send({input});
}

void TheMouseMovesBetweenValueCellsOnly(MainWindow& window)
{
    // One wheel notch moves one row and stops at row 6. Clicks on the key column or the title row
    // leave the current row as it was.
    const MouseCase cases[] = {
        {"wheel towards the user", 3, [](const MainWindow&) { Wheel(-WHEEL_DELTA); }, 4},
        {"wheel away from the user", 3, [](const MainWindow&) { Wheel(WHEEL_DELTA); }, 2},
        {"wheel on row 6", 6, [](const MainWindow&) { Wheel(-WHEEL_DELTA); }, 6},
        {"click on a value cell", 1, [](const MainWindow& w) { ClickAt(CellCentre(w, 1, 4)); }, 4},
        {"click on a key cell", 2, [](const MainWindow& w) { ClickAt(CellCentre(w, 0, 5)); }, 2},
        {"click on the title row", 2, [](const MainWindow& w) { ClickAt(CellCentre(w, 1, 0)); }, 2},
        {"click on the current value cell", 5, [](const MainWindow& w) { ClickAt(CellCentre(w, 1, 5)); }, 5, true},
    };
    window.TabIntoTable();
    for (const MouseCase& c : cases) {
        window.GoToRow(c.from);
        // Puts the pointer over the table before every action, whatever the last click left, so
        // that wheel input has the table beneath it.
        MoveMouse(CellCentre(window, 1, 3));
        c.act(window);
        std::this_thread::sleep_for(kSettleTime);
        Check(window.CurrentRow() == c.to, std::string(c.name) + ": row " + std::to_string(window.CurrentRow()));
        // On a busy machine the focus may still be on its way back from the table.
        Check(WaitUntil([&] { return window.program.Focus() == window.editor; }),
              std::string(c.name) + ": the focus left the table's editor");
        const auto selection = static_cast<DWORD>(SendMessageW(window.editor, EM_GETSEL, 0, 0));
        const DWORD start = LOWORD(selection);
        const DWORD end = HIWORD(selection);
        const auto whole = static_cast<DWORD>(TextOf(window.editor).size());
        // After a click on row 4, which holds 12, the selection must run from 0 to 2. Clicks on
        // the title row or a key cell must leave the whole text of row 2 selected as well.
        Check(c.caretPlaced ? start == end : start == 0 && end == whole,
              std::string(c.name) + ": selection " + std::to_string(start) + " to " + std::to_string(end));
    }
}

// Edits made in order before the click, and the message they must lead to. At least one edit is
// needed, because the last one's value is compared with the editor afterwards.
struct ErrorCase {
    const char* name;
    std::vector<CellEdit> edits;
    std::wstring message;
};

void ErrorsShowOneBoxPerClick(const Paths& paths)
{
    // A zero in row 1 alone divides by zero, while zeros in rows 1 and 4 make the calculation zero
    // over zero, which is a different floating point error with its own message.
    const ErrorCase cases[] = {
        {"not a number", {{1, L"x1"}}, L"'x1' is not a valid floating point value."},
        {"division by zero", {{1, L"0"}}, L"Floating point division by zero."},
        {"zero over zero", {{1, L"0"}, {4, L"0"}}, L"Invalid floating point operation."},
    };
    for (const ErrorCase& c : cases) {
        RunWithMainWindow(paths.program, [&](MainWindow& window) {
            window.TabIntoTable();
            for (const CellEdit& edit : c.edits) {
                window.GoToRow(edit.row);
                Type(edit.value);
            }
            const std::wstring lastValue = c.edits.back().value;
            // The second click shows that the program recovers: the same wrong input must bring up
            // a box again, with the same text.
            for (int click = 1; click <= 2; ++click) {
                const std::string what = std::string(c.name) + ", click " + std::to_string(click);
                window.ClickButton();
                const HWND box = window.program.WaitForErrorBox();
                CheckText(TextOf(box), L"vintrel", what + ": box caption");
                // 0xFFFF is the control ID of the text in a standard Windows message box.
                CheckText(TextOf(GetDlgItem(box, 0xFFFF)), c.message, what + ": box text");
                Check(!IsWindowEnabled(window.form), what + ": the main window takes input behind the box");
                // Posted rather than sent, so the driver does not wait inside the call while the
                // box closes. The wait below does that with a time limit.
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                Check(WaitUntil([&] { return window.program.ErrorBoxes().empty(); }), what + ": the box did not close");
                // The click gave the button the focus; it has it again.
                Check(WaitUntil([&] { return window.program.Focus() == window.button; }),
                      what + ": the focus went to " + Narrow(ClassOf(window.program.Focus())) +
                          ", not back to the button");
                // The editor still stands on the last edited cell, and a failed calculation must
                // leave the typed text there for the user to correct.
                CheckText(TextOf(window.editor), lastValue, what + ": the cell's text");
                Check(IsWindowEnabled(window.form), what + ": the main window stays disabled");
            }
            CheckText(window.RowText(6), kNotYetCalculated, std::string(c.name) + ": row 6");
        });
    }
}

// `length` counts the characters of the whole pasted text, including the 51 at its end.
struct LongTextCase {
    const char* name;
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
        // For 102,400 characters this is 102,398 zeros followed by 51. Row 2 holds 51 from the
        // start, so a correct reading gives the default turn count.
        const std::wstring value = std::wstring(c.length - 2, L'0') + L"51";
        RunWithMainWindow(paths.program, [&](MainWindow& window) {
            window.patience = 90s;
            window.TabIntoTable();
            window.GoToRow(2);
            PutOnClipboard(value);
            Press('V', {VK_CONTROL});
            // An exact length shows two things: the paste was not cut short, and it replaced the
            // 51 that was in the cell, which would otherwise make the text two characters longer.
            Check(WaitUntil([&] { return TextLengthOf(window.editor) == value.size(); }, 60s),
                  std::string(c.name) + ": the editor holds " + std::to_string(TextLengthOf(window.editor)) +
                      " characters");
            window.ClickButton();
            std::this_thread::sleep_for(kSettleTime);
            Check(window.program.ErrorBoxes().empty(), std::string(c.name) + ": an error box appeared");
            window.ExpectTurnCount(kDefaultTurnCount);
        });
    }
}

// Drags the boundary at the height of `row` to `toX` in the table's client coordinates. `keyWidth`
// is the key column's width expected afterwards, which differs from `toX` where the drag must have
// no effect.
struct DragCase {
    const char* name;
    int row;
    int toX;
    int keyWidth;
};

// Wherever the boundary ends, the value column fills the rest of the table.
void DraggingTheColumnBoundaryInTheTitleRow(MainWindow& window)
{
    // Each case starts from the width the one before left. The second and third expect 200 because
    // the first set it and neither may change it. Together the last two fix the smallest width
    // taken at 2 pixels.
    const DragCase cases[] = {
        {"to 200 in the title row", 0, 200, 200},
        {"in a data row: no change", 1, 120, 200},
        {"to 1 pixel: not taken", 0, 1, 200},
        {"to 2 pixels", 0, 2, 2},
    };
    for (const DragCase& c : cases) {
        // The key column starts at 0, so its width is also the position of the grid line to its
        // right, where the drag has to begin.
        const int boundary = window.ColumnWidth(0);
        const int y = RowMiddle(window, c.row);
        Drag(ClientToScreenPoint(window.table, {boundary, y}), ClientToScreenPoint(window.table, {c.toX, y}));
        std::this_thread::sleep_for(kSettleTime);
        // What the key column loses the value column gains: at 96 pixels per inch, going from 287
        // to 200 takes it from 140 to 227.
        const int valueWidth = ValueColumnFilling(window, c.keyWidth);
        Check(window.ColumnWidth(0) == c.keyWidth && window.ColumnWidth(1) == valueWidth,
              std::string(c.name) + ": widths " + std::to_string(window.ColumnWidth(0)) + " and " +
                  std::to_string(window.ColumnWidth(1)) + ", expected " + std::to_string(c.keyWidth) + " and " +
                  std::to_string(valueWidth));
    }
}

// A way of ending the program. It gets both objects because some ways act on the main window and
// others on the application window.
struct CloseCase {
    const char* name;
    std::function<void(const Program&, const MainWindow&)> close;
};

// Each way gets its own run, and the program must end by that action alone. The cases therefore
// create Program and MainWindow themselves and then read the exit code.
void ClosingEndsWithExitCodeZero(const Paths& paths)
{
    const CloseCase cases[] = {
        {"close box",
         [](const Program&, const MainWindow& w) {
             RECT frame;
             GetWindowRect(w.form, &frame);
             // Estimates the middle of the rightmost caption button: in from the right edge by the
             // border and half a button, down from the top by the border and half the caption.
             // With a right edge of 700, a border of 5 and a button width of 36, x is 677.
             const int border = GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CXEDGE);
             const POINT box = {frame.right - border - GetSystemMetrics(SM_CXSIZE) / 2,
                                frame.top + border + GetSystemMetrics(SM_CYCAPTION) / 2};
             // Asks the window what lies at the estimated point before clicking, so a wrong
             // estimate is reported as such and not as a failure to close.
             const LRESULT hit = SendMessageW(w.form, WM_NCHITTEST, 0, MAKELPARAM(box.x, box.y));
             Check(hit == HTCLOSE, "no close box at " + std::to_string(box.x) + "," + std::to_string(box.y));
             ClickAt(box);
         }},
        {"Alt+F4", [](const Program&, const MainWindow&) { Press(VK_F4, {VK_MENU}); }},
        {"window menu Close",
         [](const Program&, const MainWindow& w) { PostMessageW(w.form, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"WM_CLOSE", [](const Program&, const MainWindow& w) { PostMessageW(w.form, WM_CLOSE, 0, 0); }},
        {"taskbar entry Close",
         [](const Program& p, const MainWindow&) { PostMessageW(p.ApplicationWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"end of session",
         [](const Program& p, const MainWindow&) {
             const HWND application = p.ApplicationWindow();
             // Starts at 0 so that a query that times out counts as a refusal.
             DWORD_PTR mayEnd = 0;
             SendMessageTimeoutW(application, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &mayEnd);
             Check(mayEnd == TRUE, "the end of the session was refused");
             // Follows the order in which Windows ends a session: first the question, then the
             // notice that it is really ending. The reply is not examined, as the exit code is
             // checked afterwards.
             SendMessageTimeoutW(application, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
         }},
    };
    for (const CloseCase& c : cases) {
        Program program(paths.program);
        MainWindow window(program);
        c.close(program, window);
        const DWORD code = program.WaitForExit();
        Check(code == 0, std::string(c.name) + ": exit code " + std::to_string(code));
    }
}

// Runs a separate program whose start fails. The user must see one readable message and no main
// window, and the exit code is still 0.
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
    const TitleCase cases[] = {
        {L"upper", L"VINTREL.EXE", L"Vintrel"},
        {L"my.apps", L"Vintrel.old.exe", L"Vintrel"},
        {L"bare", L".exe", L""},
    };
    for (const TitleCase& c : cases) {
        RunWithMainWindow(CopyProgramTo(paths, c.folder, c.name), [&](MainWindow& window) {
            CheckText(TextOf(window.program.ApplicationWindow()), c.title, "title of " + Narrow(c.name));
        });
    }
}

// Starts the program as a shortcut set to run maximised or minimised would. Maximising applies to
// the main window, but minimising applies to the application window, while the main window exists
// and stays hidden.
void TheLaunchersShowCommand(const Paths& paths)
{
    {
        Program program(paths.program, SW_SHOWMAXIMIZED);
        const HWND form = program.WaitForWindow(L"TForm1", kCaption);
        Check(WaitUntil([&] { return IsZoomed(form) != FALSE; }), "not maximised");
        CloseAndExpectExitCodeZero(program, form);
    }
    {
        Program program(paths.program, SW_SHOWMINNOACTIVE);
        const HWND application = program.ApplicationWindow();
        Check(WaitUntil([&] { return IsIconic(application) != FALSE; }), "the application is not minimised");
        // Leaves time for the main window to appear or the program to come to the front, neither
        // of which may happen.
        std::this_thread::sleep_for(kSettleTime);
        const HWND form = program.WaitForWindow(L"TForm1", kCaption, false);
        Check(!IsWindowVisible(form), "the main window is shown");
        // Stays 0 when no window is in the foreground, which does not match the program's process
        // ID.
        DWORD foregroundProcess = 0;
        GetWindowThreadProcessId(GetForegroundWindow(), &foregroundProcess);
        Check(foregroundProcess != program.ProcessId(), "the program was activated");
        CloseAndExpectExitCodeZero(program, form);
    }
}

// Writes to the current user's registry, so the value outlasts the run that needs it and applies
// to programs started later, until it is written again.
void SetRegionalDecimalSeparator(const std::wstring& separator)
{
    HKEY key = nullptr;
    Check(RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS,
          "the regional settings could not be opened");
    // The size of a REG_SZ value is in bytes and includes the terminating null: a one-character
    // separator takes 4.
    const auto bytes = static_cast<DWORD>((separator.size() + 1) * sizeof(wchar_t));
    const LSTATUS status =
        RegSetValueExW(key, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE*>(separator.c_str()), bytes);
    // Closed before the result is checked, so the key is released whether or not the write
    // succeeded.
    RegCloseKey(key);
    Check(status == ERROR_SUCCESS, "the decimal separator could not be set");
}

// A separator, the value typed into row 5 with it, and the turn count expected in the same
// notation.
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
    // Both cases describe the same calculation, so the counts differ only in the separator. The
    // full stop comes last and is what stays set afterwards, matching the 0.5 that StartState
    // expects.
    const SeparatorCase cases[] = {
        {L",", L"0,5", L"3,92156862745098"},
        {L".", L"0.5", kDefaultTurnCount},
    };
    for (const SeparatorCase& c : cases) {
        SetRegionalDecimalSeparator(c.separator);
        RunWithMainWindow(paths.program, [&](MainWindow& window) {
            window.TabIntoTable();
            window.GoToRow(5);
            Type(c.dutyFactor);
            window.ClickButton();
            std::this_thread::sleep_for(kSettleTime);
            // A separator that was not picked up would make the typed value unreadable as a
            // number, which shows as an error box.
            Check(window.program.ErrorBoxes().empty(), "separator " + Narrow(c.separator) + ": an error box appeared");
            window.ExpectTurnCount(c.turnCount);
        });
    }
}

// Functions that take a MainWindow are wrapped in OnOneRun to fit the table. Those that take Paths
// start the program themselves, often once per case. The separator case changes a setting that
// outlasts it, and stands last.
const Case kCases[] = {
    {"start state", OnOneRun<StartState>},
    {"Enter after start computes the default turn count", OnOneRun<EnterAfterStartComputes>},
    {"focus moves between the controls", OnOneRun<FocusMovesBetweenTheControls>},
    {"keys press the button only when it has the focus", KeysPressTheButtonOnlyWhenItHasTheFocus},
    {"the help text takes the focus with nothing selected", OnOneRun<TheHelpTextTakesTheFocusWithNothingSelected>},
    {"typed text is used without leaving the cell", OnOneRun<TypedTextIsUsedWithoutLeavingTheCell>},
    {"Esc restores the loaded text", OnOneRun<EscRestoresTheLoadedText>},
    {"table keys move between rows 1 to 6", OnOneRun<TableKeysMoveBetweenRowsOneToSix>},
    {"the mouse moves between value cells only", OnOneRun<TheMouseMovesBetweenValueCellsOnly>},
    {"errors show one box per click", ErrorsShowOneBoxPerClick},
    {"long texts pasted into a cell are used whole", LongTextsPastedIntoACellAreUsedWhole},
    {"dragging the column boundary in the title row", OnOneRun<DraggingTheColumnBoundaryInTheTitleRow>},
    {"closing ends with exit code 0", ClosingEndsWithExitCodeZero},
    {"a failing start shows one box and ends with 0", AFailingStartShowsOneBoxAndEndsWithZero},
    {"titles of renamed copies", TitlesOfRenamedCopies},
    {"the launcher's show command", TheLaunchersShowCommand},
    {"the decimal separator comes from the regional settings", TheDecimalSeparatorComesFromTheRegionalSettings},
};

}  // namespace

// The span refers to a static array, so it stays valid for as long as the driver runs.
std::span<const Case> Cases() { return kCases; }

// Holds the program open while another process takes a picture. The two sides meet through a line
// on standard output and a file in the work folder.
int ShowForScreenshot(const Paths& paths)
{
    RunWithMainWindow(paths.program, [&](MainWindow& window) {
        RECT frame;
        GetWindowRect(window.form, &frame);
        // The format is width x height + left + top in screen pixels, for example "ready
        // 450x600+244+107". Whoever reads the line depends on it.
        std::printf("ready %ldx%ld+%ld+%ld\n", frame.right - frame.left, frame.bottom - frame.top, frame.left,
                    frame.top);
        // Output to a pipe is buffered, so without the flush the reader could wait for this line
        // while the driver waits for the file.
        std::fflush(stdout);
        const std::wstring done = paths.work + L"\\screenshot-taken";
        // Ends as soon as the file exists, or after 60 seconds without it. The result is not used,
        // so the function returns 0 either way.
        WaitUntil([&] { return GetFileAttributesW(done.c_str()) != INVALID_FILE_ATTRIBUTES; }, 60s);
    });
    return 0;
}

}  // namespace vintrel::driver
