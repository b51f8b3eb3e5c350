#include "win32/main_window.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "calc/turn_count.h"
#include "shell/button_key.h"
#include "shell/text_scaling.h"
#include "shell/turn_count_announcement.h"
#include "win32/dpi_arithmetic.h"
#include "win32/form_description.h"
#include "win32/screen_reader_notice.h"
#include "win32/screen_resolution.h"
#include "win32/text.h"
#include "win32/win32_error.h"
#include "win32/window_position.h"

namespace vintrel {
namespace {

namespace form = form_description;

constexpr wchar_t kWindowClass[] = L"TForm1";
// A dialog frame: a window menu and a close box, no minimise or maximise box.
constexpr DWORD kWindowStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;

// Above the ids the system's dialog handling sends for Enter and Esc (IDOK,
// IDCANCEL and the others), so that neither presses the button.
enum ControlId : int { kButton1Id = 101, kGdtValuesId, kMemo1Id };

constexpr UINT_PTR kHelpTextSubclass = 1;

// The system's dialog handling selects the whole text of an edit box the
// focus arrives in (DLGC_HASSETSEL), as text to replace; the help text is
// read, from its first line, with the caret where it was.
LRESULT CALLBACK HelpTextProcedure(HWND memo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) noexcept
{
    LRESULT result = DefSubclassProc(memo, message, wParam, lParam);
    if (message == WM_GETDLGCODE) {
        result &= ~static_cast<LRESULT>(DLGC_HASSETSEL);
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(memo, HelpTextProcedure, kHelpTextSubclass);
    }
    return result;
}

RECT ScaledBounds(const form::Bounds& bounds, int textHeight)
{
    const auto scale = [&](int length) { return text_scaling::ScaledLength(length, textHeight, form::kTextHeight); };
    return {scale(bounds.left), scale(bounds.top), scale(bounds.left + bounds.width),
            scale(bounds.top + bounds.height)};
}

// The window's outer size for the form's client area scaled to `textHeight`,
// with the frame Windows draws at `pixelsPerInch`.
SIZE WindowSize(int textHeight, int pixelsPerInch)
{
    const RECT client = {0, 0, text_scaling::ScaledLength(form::kClientWidth, textHeight, form::kTextHeight),
                         text_scaling::ScaledLength(form::kClientHeight, textHeight, form::kTextHeight)};
    const RECT frame = screen_resolution::WindowRectAround(client, kWindowStyle, kWindowExStyle, pixelsPerInch);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// The form's font, its height following the screen's pixels per inch. The
// Cyrillic character set is asked for, so that the Russian texts show
// whatever the system's ANSI code page.
UniqueFont CreateFormFont(int pixelsPerInch)
{
    const int height = dpi_arithmetic::ScaledFontHeight(form::kFontHeight, pixelsPerInch, form::kPixelsPerInch);
    UniqueFont font(::CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                                  std::wstring(form::kFontName).c_str()));
    if (!font) {
        ThrowLastError("CreateFontW");
    }
    return font;
}

// The height of the text in the form's font, by which the layout is scaled
// when it is not the designed one.
int FormTextHeight(HFONT font, int pixelsPerInch)
{
    if (pixelsPerInch == form::kPixelsPerInch) {
        return form::kTextHeight;
    }
    const WindowDC screen(nullptr);
    const SelectedObject selected(screen.Get(), font);
    SIZE zero = {};
    GetTextExtentPoint32W(screen.Get(), L"0", 1, &zero);
    return zero.cy;
}

// The window's size at `pixelsPerInch`, for the height of its font's text there.
SIZE WindowSizeAt(int pixelsPerInch)
{
    return WindowSize(FormTextHeight(CreateFormFont(pixelsPerInch).get(), pixelsPerInch), pixelsPerInch);
}

RECT WorkAreaOf(HWND window)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

HWND CreateControl(DWORD exStyle, const wchar_t* className, std::wstring_view text, DWORD style, const RECT& bounds,
                   HWND parent, int id)
{
    HWND control = CreateWindowExW(exStyle, className, std::wstring(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                                   bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                                   parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    if (!control) {
        ThrowLastError("CreateWindowExW");
    }
    return control;
}

std::wstring HelpText()
{
    std::wstring text;
    for (std::size_t i = 0; i < form::kHelpLines.size(); ++i) {
        if (i > 0) {
            text += L"\r\n";
        }
        text += form::kHelpLines[i];
    }
    return text;
}

}  // namespace

TForm1::TForm1(TApplication& application) : application_(application)
{
    CreateFormWindow();
    CreateControls();
    LeaveOnlyCloseInWindowMenu();

    const int pixelsPerInch = screen_resolution::PixelsPerInchOf(Handle());
    const SIZE size = WindowSize(LayOut(pixelsPerInch), pixelsPerInch);
    const POINT position = PositionInside(WorkAreaOf(Handle()), {form::kLeft, form::kTop}, size);
    SetWindowPos(Handle(), nullptr, position.x, position.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Created hidden, owned by the application window; Run shows it.
void TForm1::CreateFormWindow()
{
    WNDCLASSEXW windowClass = {};
    windowClass.hInstance = application_.Instance();
    windowClass.lpszClassName = kWindowClass;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    const RECT bounds = {form::kLeft, form::kTop, form::kLeft + form::kClientWidth, form::kTop + form::kClientHeight};
    CreateHandle(windowClass, kWindowExStyle, std::wstring(form::kCaption).c_str(), kWindowStyle, bounds,
                 application_.Handle());
}

// In tab order: the button, the table, the help text, as designed; LayOut
// scales them. The table loads its editor at once, which must not be too
// narrow for its text then: an EDIT keeps the scroll it took.
void TForm1::CreateControls()
{
    const auto designed = [](const form::Bounds& bounds) { return ScaledBounds(bounds, form::kTextHeight); };
    handles_.button1 = CreateControl(0, L"BUTTON", form::kButton1Caption, WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY,
                                     designed(form::kButton1), Handle(), kButton1Id);
    gdt_values_.Create(Handle(), application_.Instance(), kGdtValuesId, form::kGdtValuesName,
                       designed(form::kGdtValues));
    handles_.memo1 = CreateControl(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | ES_MULTILINE | ES_READONLY,
                                   designed(form::kMemo1), Handle(), kMemo1Id);
    SendMessageW(handles_.memo1, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(handles_.memo1, HelpTextProcedure, kHelpTextSubclass, 0);
    SetWindowTextW(handles_.memo1, HelpText().c_str());
}

// The font, every control's place and size and the table's cells, from the
// form description at `pixelsPerInch`: at start-up, and again whenever the
// window comes to a screen of another resolution. Returns the height of the
// font's text.
int TForm1::LayOut(int pixelsPerInch)
{
    UniqueFont font = CreateFormFont(pixelsPerInch);
    const int textHeight = FormTextHeight(font.get(), pixelsPerInch);
    const std::pair<HWND, form::Bounds> controls[] = {
        {handles_.button1, form::kButton1}, {gdt_values_.Handle(), form::kGdtValues}, {handles_.memo1, form::kMemo1}};
    for (const auto& [control, bounds] : controls) {
        const RECT scaled = ScaledBounds(bounds, textHeight);
        MoveWindow(control, scaled.left, scaled.top, scaled.right - scaled.left, scaled.bottom - scaled.top, TRUE);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    }
    gdt_values_.ScaleCells(textHeight);
    // The controls use the new font now; the old one can go.
    font_ = std::move(font);
    return textHeight;
}

// The window is placed where Windows suggests: a size it has asked for
// (WM_GETDPISCALEDSIZE) in a place that keeps it on that screen.
void TForm1::OnDpiChanged(int pixelsPerInch, const RECT& suggested)
{
    LayOut(pixelsPerInch);
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::LeaveOnlyCloseInWindowMenu()
{
    HMENU menu = GetSystemMenu(Handle(), FALSE);
    for (UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) {
        DeleteMenu(menu, command, MF_BYCOMMAND);
    }
}

// The focus stays on the button, so a screen reader is told the turn count.
void TForm1::Button1Click()
{
    CalculateTurnCount(gdt_values_.Table());
    NotifyScreenReader(gdt_values_.Handle(), ToUtf16(TurnCountAnnouncement(gdt_values_.Table())));
}

LRESULT TForm1::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam), HIWORD(wParam) != 0);
        return 0;
    case WM_SETFOCUS:
        RestoreFocus();
        return 0;
    case WM_CTLCOLORSTATIC:
        // The read-only help text keeps the background of text, not of the form.
        if (reinterpret_cast<HWND>(lParam) == handles_.memo1) {
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        break;
    case WM_CLOSE:
        // Closing is never refused; closing the main form ends the program.
        application_.Terminate();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_NEXTDLGCTL:
        OnNextControl(wParam, LOWORD(lParam) != 0);
        return 0;
    case WM_GETDPISCALEDSIZE:
        *reinterpret_cast<SIZE*>(lParam) = WindowSizeAt(static_cast<int>(wParam));
        return TRUE;
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_NCDESTROY:
        handles_ = {};
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void TForm1::OnCommand(WORD id, WORD code)
{
    switch (code) {
    case BN_CLICKED:
        if (id == kButton1Id) {
            Button1Click();
        }
        break;
    case BN_SETFOCUS:
    case EN_SETFOCUS:
        focusedControl_ = GetFocus();
        break;
    default:
        break;
    }
}

void TForm1::OnActivate(WORD state, bool minimized)
{
    if (state != WA_INACTIVE && !minimized) {
        RestoreFocus();
    }
}

// The control that had the focus gets it back; at first, the first in tab order.
void TForm1::RestoreFocus()
{
    if (focusedControl_ && IsWindow(focusedControl_) && IsChild(Handle(), focusedControl_)) {
        SetFocus(focusedControl_);
    } else {
        SetFocus(handles_.button1);
    }
}

// What a dialog box does on it. The system's dialog handling asks for it on
// the arrow keys on the button, naming the control; the help text, a
// multi-line EDIT, asks for it on Tab, naming the direction.
void TForm1::OnNextControl(WPARAM control, bool named)
{
    const HWND next = named ? reinterpret_cast<HWND>(control) : GetNextDlgTabItem(Handle(), GetFocus(), control != 0);
    if (next) {
        SetFocus(next);
    }
}

// The system's dialog handling (IsDialogMessageW, in the application's event
// loop) moves the focus on Tab and on the arrow keys on the button, and Space
// presses the button. The form needs two keys more, and the help text's
// procedure a third thing (HelpTextProcedure): Enter presses the button when
// it has the focus, although it is not the default button that the system
// would press from anywhere; Esc on the help text does nothing, where a
// multi-line EDIT would close the window.
bool TForm1::IsDialogKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    static constexpr ButtonKeyCodes kButtonKeys = {VK_RETURN, VK_RETURN};
    if (message.hwnd == handles_.button1 &&
        ButtonKeyOf(static_cast<int>(message.wParam), kButtonKeys) == ButtonKey::Press) {
        SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(kButton1Id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(handles_.button1));
        return true;
    }
    return message.wParam == VK_ESCAPE && message.hwnd == handles_.memo1;
}

}  // namespace vintrel
