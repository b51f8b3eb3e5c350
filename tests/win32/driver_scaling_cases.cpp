// The cases of the form at the screen's resolution: run at 96, 144 and 192
// pixels per inch (run_under_wine.sh sets it before the program starts), with
// and without the functions of Windows 10 for it, and a change of resolution
// while the program runs.

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calc/parameter_table.h"
#include "form/form_table.h"
#include "tests/win32/driver_harness.h"

namespace vintrel::driver {
namespace {

// How far from its cell's top left corner the table draws a cell's text.
constexpr int kTextInset = 2;

std::wstring Widened(const std::string& utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::string Describe(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

// Texts measured in the table's font, made again here from its description.
class TableFont : public MeasuringFont {
public:
    explicit TableFont(const MainWindow& window) : MeasuringFont(DescriptionOf(window)) {}

private:
    static LOGFONTW DescriptionOf(const MainWindow& window)
    {
        const LOGFONTW description = window.program.SendWithData(window.table, kGetFontDescription, 0, LOGFONTW{});
        Check(description.lfFaceName[0] != L'\0', "the table has no font");
        return description;
    }
};

// Each cell's text, drawn kTextInset in from the cell's top left corner, ends
// inside the cell: the title row's captions and the keys as the table has
// them, the values as the table's editor shows them on each row, from their
// first character.
void CheckCellsWhole(const MainWindow& window, const std::string& when)
{
    const ParameterTable texts = form_table::Table();
    const TableFont font(window);
    const int rowHeight = window.RowHeight();
    for (int row = ParameterTable::kTitleRow; row <= ParameterTable::kTurnCountRow; ++row) {
        for (int column : {ParameterTable::kKeyColumn, ParameterTable::kValueColumn}) {
            const bool shownByTheEditor = row != ParameterTable::kTitleRow && column == ParameterTable::kValueColumn;
            const std::wstring text = shownByTheEditor ? window.RowText(row) : Widened(texts.Cells(column, row));
            // A single-line EDIT answers with the first character it shows.
            Check(!shownByTheEditor || SendMessageW(window.editor, EM_GETFIRSTVISIBLELINE, 0, 0) == 0,
                  when + ": the editor on row " + std::to_string(row) + " shows \"" + Narrow(text) + "\" scrolled");
            const SIZE extent = font.Extent(text);
            const int width = window.ColumnWidth(column);
            Check(kTextInset + extent.cx <= width && kTextInset + extent.cy <= rowHeight,
                  when + ": \"" + Narrow(text) + "\" is " + std::to_string(extent.cx) + "x" +
                      std::to_string(extent.cy) + " in a cell of " + std::to_string(width) + "x" +
                      std::to_string(rowHeight));
        }
    }
}

// The lines the help text shows, wrapped ones counted.
int HelpLinesShown(const MainWindow& window)
{
    return static_cast<int>(SendMessageW(window.memo, EM_GETLINECOUNT, 0, 0));
}

RECT ClientRectOnScreen(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

void CheckControlsInsideTheClientArea(const MainWindow& window, const std::string& when)
{
    const RECT client = ClientRectOnScreen(window.form);
    for (HWND control : {window.button, window.table, window.memo}) {
        RECT bounds;
        GetWindowRect(control, &bounds);
        Check(Contains(client, bounds), when + ": the " + Narrow(ClassOf(control)) + " at " + Describe(bounds) +
                                            " is not inside the client area " + Describe(client));
    }
}

// Sends WM_DPICHANGED as Windows does when the window moves to a monitor of
// another resolution: to a place there, at the size the window asks for.
void ChangeResolution(const MainWindow& window, UINT pixelsPerInch, POINT position)
{
    const SIZE size = window.program.SendWithData(window.form, WM_GETDPISCALEDSIZE, pixelsPerInch, SIZE{});
    const RECT suggested = {position.x, position.y, position.x + size.cx, position.y + size.cy};
    window.program.SendWithData(window.form, WM_DPICHANGED, MAKEWPARAM(pixelsPerInch, pixelsPerInch), suggested);
    RECT frame;
    GetWindowRect(window.form, &frame);
    Check(EqualRect(&frame, &suggested), "at " + std::to_string(pixelsPerInch) + " dpi the window is at " +
                                             Describe(frame) + ", not at the suggested " + Describe(suggested));
}

// The lines the help text shows at the design's resolution, to which the
// window goes and from which it comes back. Wine draws Tahoma for MS Sans
// Serif, a little wider, so that even there two of its lines wrap; at any
// resolution no more may. Text is not exactly as much wider as it is higher
// at each resolution, so that one resolution may wrap fewer than another.
int HelpLinesAsDesigned(const MainWindow& window)
{
    RECT frame;
    GetWindowRect(window.form, &frame);
    const UINT own = GetDpiForSystem();
    ChangeResolution(window, form_description::kPixelsPerInch, {frame.left, frame.top});
    const int lines = HelpLinesShown(window);
    ChangeResolution(window, own, {frame.left, frame.top});
    return lines;
}

void TheFormFitsItsTextAtTheScreensResolution(MainWindow& window)
{
    RECT frame;
    GetWindowRect(window.form, &frame);
    const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    Check(Contains(screen, frame),
          "the window at " + Describe(frame) + " is not inside the screen " + Describe(screen));
    CheckControlsInsideTheClientArea(window, "at start");
    CheckCellsWhole(window, "at start");
    window.ClickButton();
    window.ExpectTurnCount(kDefaultTurnCount);
    CheckCellsWhole(window, "after the calculation");

    const int lines = HelpLinesShown(window);
    const int designLines = HelpLinesAsDesigned(window);
    Check(lines <= designLines, "the help text shows " + std::to_string(lines) + " lines, " +
                                    std::to_string(designLines) + " at " +
                                    std::to_string(form_description::kPixelsPerInch) + " dpi");
}

// What a change of resolution changes, in the program's pixels.
std::string LayoutOf(const MainWindow& window)
{
    std::string layout;
    for (HWND part : {window.form, window.button, window.table, window.memo}) {
        RECT bounds;
        GetWindowRect(part, &bounds);
        layout += Narrow(ClassOf(part)) + " " + Describe(bounds) + "; ";
    }
    return layout + "client " + Describe(ClientRectOnScreen(window.form)) + "; key column " +
           std::to_string(window.ColumnWidth(0)) + ", value column " + std::to_string(window.ColumnWidth(1)) +
           ", rows " + std::to_string(window.RowHeight()) + ", text " + std::to_string(TableFont(window).TextHeight());
}

// The button's, the table's and the help text's places in the client area.
std::vector<RECT> ControlsInTheClientArea(const MainWindow& window)
{
    std::vector<RECT> places;
    for (HWND control : {window.button, window.table, window.memo}) {
        RECT bounds;
        GetWindowRect(control, &bounds);
        MapWindowPoints(nullptr, window.form, reinterpret_cast<POINT*>(&bounds), 2);
        places.push_back(bounds);
    }
    return places;
}

// `length` grew in the ratio of the text heights, give or take the rounding.
bool InProportion(int length, int designLength, int textHeight, int designTextHeight)
{
    return std::abs(length * designTextHeight - designLength * textHeight) <= designTextHeight;
}

// Each control's place, `now` with text `textHeight` high, grew from `before`
// in the ratio of the text heights.
void CheckControlsInProportion(const std::vector<RECT>& now, const std::vector<RECT>& before, int textHeight,
                               int textHeightBefore, const std::string& when)
{
    for (std::size_t i = 0; i < now.size(); ++i) {
        const auto grew = [&](LONG RECT::*side) {
            return InProportion(now[i].*side, before[i].*side, textHeight, textHeightBefore);
        };
        Check(grew(&RECT::left) && grew(&RECT::top) && grew(&RECT::right) && grew(&RECT::bottom),
              when + ": a control at " + Describe(now[i]) + " for " + Describe(before[i]) + " with text " +
                  std::to_string(textHeight) + " px high");
    }
}

// Windows cannot be shown two monitors here, so the program is told of a
// change of resolution the way Windows tells it: to one and a half times its
// own and back, first as laid out, then with a key column the user dragged.
void AChangeOfResolutionLaysTheFormOutAgain(MainWindow& window)
{
    // Wine 8 makes no difference between the two versions of it.
    Check(GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(window.form)) ==
              DPI_AWARENESS_PER_MONITOR_AWARE,
          "the window is not aware of each monitor's resolution");
    // The screen's: Wine 8 answers GetDpiForWindow with 96 for a window of
    // another process.
    const UINT own = GetDpiForSystem();
    RECT start;
    GetWindowRect(window.form, &start);
    const std::string startLayout = LayoutOf(window);
    const int startText = TableFont(window).TextHeight();
    const int startRows = window.RowHeight();
    const int startKeyColumn = window.ColumnWidth(0);
    const std::vector<RECT> startControls = ControlsInTheClientArea(window);
    const int designLines = HelpLinesAsDesigned(window);

    const std::string larger = std::to_string(own * 3 / 2) + " dpi";
    ChangeResolution(window, own * 3 / 2, {start.left + 40, start.top - 30});
    const int text = TableFont(window).TextHeight();
    Check(text > startText, larger + ": text " + std::to_string(text) + " px high");
    Check(window.RowHeight() > startRows, larger + ": rows " + std::to_string(window.RowHeight()) + " px high");
    CheckControlsInProportion(ControlsInTheClientArea(window), startControls, text, startText, larger);
    Check(InProportion(window.ColumnWidth(0), startKeyColumn, text, startText),
          larger + ": key column " + std::to_string(window.ColumnWidth(0)));
    CheckControlsInsideTheClientArea(window, larger);
    Check(HelpLinesShown(window) <= designLines, larger + ": the help text shows " +
                                                     std::to_string(HelpLinesShown(window)) + " lines, " +
                                                     std::to_string(designLines) + " as designed");
    CheckCellsWhole(window, larger);

    ChangeResolution(window, own, {start.left, start.top});
    const std::string backLayout = LayoutOf(window);
    Check(backLayout == startLayout,
          "back at " + std::to_string(own) + " dpi: " + backLayout + ", at start " + startLayout);

    const int dragged = 200;
    Drag(ClientToScreenPoint(window.table, {window.ColumnWidth(0), window.RowHeight() / 2}),
         ClientToScreenPoint(window.table, {dragged, window.RowHeight() / 2}));
    Check(WaitUntil([&] { return window.ColumnWidth(0) == dragged; }),
          "the key column was not dragged to " + std::to_string(dragged));
    ChangeResolution(window, own * 3 / 2, {start.left, start.top});
    Check(InProportion(window.ColumnWidth(0), dragged, text, startText), larger + ": a dragged key column of " +
                                                                             std::to_string(dragged) + " is " +
                                                                             std::to_string(window.ColumnWidth(0)));
    ChangeResolution(window, own, {start.left, start.top});
    Check(window.ColumnWidth(0) == dragged,
          "back: a dragged key column of " + std::to_string(dragged) + " is " + std::to_string(window.ColumnWidth(0)));
}

// Windows 7 SP1 and 8.1 lack the functions of Windows 10 for each monitor's
// resolution; without them the program takes the system's, and the window
// and its frame come out as with them.
void WithoutTheFunctionsOfWindows10TheFormIsLaidOutAlike(const Paths& paths)
{
    std::vector<std::string> layouts;
    for (const std::wstring& path : {paths.program, paths.withoutPerMonitorFunctions}) {
        RunWithMainWindow(path, [&](MainWindow& window) { layouts.push_back(LayoutOf(window)); });
    }
    Check(layouts[1] == layouts[0], "without the functions: " + layouts[1] + "; with them: " + layouts[0]);
}

const Case kCases[] = {
    {"the form fits its text at the screen's resolution", OnOneRun<TheFormFitsItsTextAtTheScreensResolution>},
    {"a change of resolution lays the form out again", OnOneRun<AChangeOfResolutionLaysTheFormOutAgain>},
    {"without the functions of Windows 10 the form is laid out alike",
     WithoutTheFunctionsOfWindows10TheFormIsLaidOutAlike},
};

}  // namespace

std::span<const Case> ScalingCases() { return kCases; }

}  // namespace vintrel::driver
