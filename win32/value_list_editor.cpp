#include "win32/value_list_editor.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <optional>

#include "shell/editor_key.h"
#include "shell/table_rules.h"
#include "shell/text_scaling.h"
#include "win32/application.h"
#include "win32/editor_accessible.h"
#include "win32/handles.h"
#include "win32/text.h"
#include "win32/value_list_editor_messages.h"
#include "win32/win32_error.h"

namespace vintrel {
namespace {

constexpr int kKey = ParameterTable::kKeyColumn;
constexpr int kValue = ParameterTable::kValueColumn;
constexpr int kTitleRow = ParameterTable::kTitleRow;
constexpr int kLastRow = ParameterTable::kTurnCountRow;
constexpr int kGridLine = table_rules::kGridLineWidth;
constexpr int kTextInset = 2;
// How far from the column boundary a press in the title row still grabs it.
constexpr int kBoundaryGrip = 3;
// A cell shows at most this many characters of its text: no cell is wider
// than that many pixels, and drawing all of a megabyte would only be slow. The
// table and the editor keep the whole text.
constexpr std::size_t kMostDrawnCharacters = 2048;
constexpr UINT_PTR kEditorSubclass = 1;
constexpr EditorKeyCodes kEditorKeys = {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_ESCAPE, VK_INSERT, VK_DELETE};

// The table's object is asked for anew each time: once it is gone, its
// editor's last messages go to the EDIT alone.
LRESULT CALLBACK EditorProcedure(HWND editor, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) noexcept
{
    TValueListEditor* self = TValueListEditor::Of(GetParent(editor));
    const LRESULT result = self ? Guarded([&] { return self->HandleEditorMessage(editor, message, wParam, lParam); })
                                : DefSubclassProc(editor, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(editor, EditorProcedure, kEditorSubclass);
    }
    return result;
}

void DrawCell(HDC dc, const RECT& cell, const std::wstring& text, bool fixed)
{
    SetBkColor(dc, GetSysColor(fixed ? COLOR_BTNFACE : COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(fixed ? COLOR_BTNTEXT : COLOR_WINDOWTEXT));
    const UINT length = static_cast<UINT>(std::min(text.size(), kMostDrawnCharacters));
    ExtTextOutW(dc, cell.left + kTextInset, cell.top + kTextInset, ETO_CLIPPED | ETO_OPAQUE, &cell, text.data(), length,
                nullptr);
}

}  // namespace

void TValueListEditor::Create(HWND parent, HINSTANCE instance, int id, std::wstring_view name, const RECT& bounds)
{
    WNDCLASSEXW windowClass = {};
    windowClass.style = CS_DBLCLKS;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kValueListEditorClass;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    table_.OnChange = [this](int row) { ShowTableChange(row); };
    CreateHandle(windowClass, WS_EX_CLIENTEDGE, std::wstring(name).c_str(),
                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN, bounds, parent,
                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
    editor_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 0, 0, Handle(), nullptr,
                              instance, nullptr);
    if (!editor_) {
        ThrowLastError("CreateWindowExW");
    }
    // A pasted text is kept whole, however long.
    SendMessageW(editor_, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(editor_, EditorProcedure, kEditorSubclass, 0);
    FitValueColumn();
    session_.Reload();
}

void TValueListEditor::SetKeyColumnWidth(int width)
{
    keyColumnWidth_ = width;
    FitValueColumn();
}

void TValueListEditor::ScaleCells(int textHeight)
{
    rowHeight_ = text_scaling::ScaledLength(form_description::kRowHeight, textHeight, form_description::kTextHeight);
    keyColumnWidth_ = text_scaling::ScaledLength(keyColumnWidth_, textHeight, textHeight_);
    textHeight_ = textHeight;
    FitValueColumn();
}

LRESULT TValueListEditor::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
    case WM_SHOWWINDOW:
        FitValueColumn();
        break;
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        SendMessageW(editor_, WM_SETFONT, wParam, lParam);
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_SETFOCUS:
        // Arriving in the table puts the caret into the current cell's editor.
        SetFocus(editor_);
        SendMessageW(editor_, EM_SETSEL, 0, -1);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnLeftButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP:
        if (draggingColumn_) {
            ReleaseCapture();
        }
        return 0;
    case WM_CANCELMODE:
        if (draggingColumn_) {
            ReleaseCapture();
        }
        break;
    case WM_CAPTURECHANGED:
        EndColumnDrag();
        return 0;
    case WM_SETCURSOR:
        if (OnSetCursor()) {
            return TRUE;
        }
        break;
    case WM_MOUSEWHEEL:
        OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) == editor_) {
            OnEditorNotification(HIWORD(wParam));
        }
        return 0;
    case kGetColumnWidth:
        return wParam == kKey ? keyColumnWidth_ : valueColumnWidth_;
    case kGetCurrentRow:
        return session_.CurrentRow();
    case WM_GETOBJECT:
        return AnswerAccessibilityRequest(window, wParam, lParam);
    case kGetRowHeight:
        return rowHeight_;
    case kGetFontDescription:
        return font_ ? GetObjectW(font_, sizeof(LOGFONTW), reinterpret_cast<LOGFONTW*>(lParam)) : 0;
    case WM_NCDESTROY:
        editor_ = nullptr;
        if (accessible_) {
            accessible_->Disconnect();
            accessible_.Reset();
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TValueListEditor::HandleEditorMessage(HWND editor, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        if (OnEditorKeyDown(wParam)) {
            return 0;
        }
        break;
    case WM_MOUSEWHEEL:
        // The wheel moves between rows; an EDIT would keep it to itself.
        OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_GETOBJECT:
        return AnswerAccessibilityRequest(editor, wParam, lParam);
    case WM_GETDLGCODE:
        // Esc restores the cell's text: the editor's key, not the window's.
        if (wParam == VK_ESCAPE) {
            return DefSubclassProc(editor, message, wParam, lParam) | DLGC_WANTMESSAGE;
        }
        break;
    case WM_CHAR:
        // Handled as keys above, or not at all in a single line: no beep.
        if (wParam == VK_ESCAPE || wParam == L'\t' || wParam == L'\r' || wParam == L'\n') {
            return 0;
        }
        break;
    default:
        break;
    }
    return DefSubclassProc(editor, message, wParam, lParam);
}

bool TValueListEditor::OnEditorKeyDown(WPARAM key)
{
    const bool control = GetKeyState(VK_CONTROL) < 0;
    return session_.PressKey(EditorKeyOf(static_cast<int>(key), kEditorKeys), control) != KeyOutcome::LeftToText;
}

void TValueListEditor::OnPaint()
{
    PaintDC paint(Handle());
    const HDC dc = paint.Get();
    RECT client;
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    const SelectedObject font(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));

    for (int row = kTitleRow; row <= kLastRow; ++row) {
        for (int column : {kKey, kValue}) {
            const bool fixed = row == kTitleRow || column == kKey;
            DrawCell(dc, CellRect(column, row), ToUtf16(table_.Cells(column, row)), fixed);
        }
        const int lineY = CellRect(kKey, row).bottom;
        const RECT line = {0, lineY, CellRect(kValue, row).right + kGridLine, lineY + kGridLine};
        FillRect(dc, &line, GetSysColorBrush(COLOR_BTNSHADOW));
    }
    const int tableBottom = CellRect(kKey, kLastRow).bottom + kGridLine;
    for (int x : {CellRect(kKey, kTitleRow).right, CellRect(kValue, kTitleRow).right}) {
        const RECT line = {x, 0, x + kGridLine, tableBottom};
        FillRect(dc, &line, GetSysColorBrush(COLOR_BTNSHADOW));
    }
}

RECT TValueListEditor::CellRect(int column, int row) const
{
    const int top = row * (rowHeight_ + kGridLine);
    const int left = column == kKey ? 0 : keyColumnWidth_ + kGridLine;
    const int width = column == kKey ? keyColumnWidth_ : valueColumnWidth_;
    return {left, top, left + width, top + rowHeight_};
}

int TValueListEditor::RowAt(int y) const { return y < 0 ? -1 : y / (rowHeight_ + kGridLine); }

int TValueListEditor::ClientWidth() const
{
    RECT client;
    GetClientRect(Handle(), &client);
    return client.right - client.left;
}

// The boundary between the two columns can be dragged in the title row only.
bool TValueListEditor::IsOnColumnBoundary(POINT point) const
{
    return RowAt(point.y) == kTitleRow && point.x >= keyColumnWidth_ - kBoundaryGrip &&
           point.x <= keyColumnWidth_ + kGridLine + kBoundaryGrip;
}

void TValueListEditor::OnLeftButtonDown(POINT point)
{
    if (IsOnColumnBoundary(point)) {
        draggingColumn_ = true;
        dragOffset_ = point.x - keyColumnWidth_;
        SetCapture(Handle());
        return;
    }
    // The editor session rules on a click; the control only tells it which cell.
    session_.ClickCell(point.x > keyColumnWidth_ ? kValue : kKey, RowAt(point.y));
    SetFocus(editor_);
}

void TValueListEditor::OnMouseMove(POINT point)
{
    if (!draggingColumn_) {
        return;
    }
    if (const std::optional<int> width = table_rules::DraggedKeyColumnWidth(point.x - dragOffset_, ClientWidth())) {
        SetKeyColumnWidth(*width);
    }
}

void TValueListEditor::EndColumnDrag() { draggingColumn_ = false; }

bool TValueListEditor::OnSetCursor()
{
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(Handle(), &point);
    if (draggingColumn_ || IsOnColumnBoundary(point)) {
        SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
        return true;
    }
    return false;
}

void TValueListEditor::OnEditorNotification(WORD code)
{
    switch (code) {
    case EN_CHANGE:
        StoreEditorText();
        break;
    case EN_SETFOCUS:
        // The window learns which of its controls has the focus, as from any EDIT.
        SendMessageW(GetParent(Handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Handle()), EN_SETFOCUS),
                     reinterpret_cast<LPARAM>(Handle()));
        break;
    default:
        break;
    }
}

void TValueListEditor::OnMouseWheel(int delta) { session_.TurnWheel(delta); }

void TValueListEditor::FitValueColumn()
{
    valueColumnWidth_ = table_rules::FittedValueColumnWidth(ClientWidth(), keyColumnWidth_);
    PlaceEditor();
    InvalidateRect(Handle(), nullptr, FALSE);
}

void TValueListEditor::PlaceEditor()
{
    if (!editor_) {
        return;
    }
    const RECT cell = CellRect(kValue, session_.CurrentRow());
    MoveWindow(editor_, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top, TRUE);
}

// A move tells a screen reader the editor's new name, and then that it has
// the focus, so that the new field is read with its value.
void TValueListEditor::OnRowMoved(int row)
{
    PlaceEditor();
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, editor_, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_SELECTION, Handle(), OBJID_CLIENT, GridAccessible::CellChildId(kValue, row));
    if (GetFocus() == editor_) {
        NotifyWinEvent(EVENT_OBJECT_FOCUS, editor_, OBJID_CLIENT, CHILDID_SELF);
    }
}

// The table's object for the control, and the editor's for the editor; any
// other object the system makes.
LRESULT TValueListEditor::AnswerAccessibilityRequest(HWND window, WPARAM wParam, LPARAM lParam)
{
    // Handing an object to another process needs COM on this thread; where it
    // cannot run, the client gets the system's object.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT || !Application || !Application->UseCom()) {
        return window == Handle() ? DefWindowProcW(window, WM_GETOBJECT, wParam, lParam)
                                  : DefSubclassProc(window, WM_GETOBJECT, wParam, lParam);
    }
    if (!accessible_) {
        accessible_ = GridAccessible::ForTable(*this);
    }
    if (window == Handle()) {
        return LresultFromObject(__uuidof(IAccessible), wParam, accessible_.Get());
    }
    const Microsoft::WRL::ComPtr<EditorAccessible> editor = EditorAccessible::Create(window, accessible_);
    return editor ? LresultFromObject(__uuidof(IAccessible), wParam, editor.Get()) : 0;
}

void TValueListEditor::LoadEditor(const std::string& text)
{
    SetWindowTextW(editor_, ToUtf16(text).c_str());
    SendMessageW(editor_, EM_SETSEL, 0, -1);
}

void TValueListEditor::StoreEditorText() { session_.StoreEditorText(ToUtf8(WindowText(editor_))); }

void TValueListEditor::ShowTableChange(int row)
{
    session_.TableChanged(row, ToUtf8(WindowText(editor_)));
    InvalidateRect(Handle(), nullptr, FALSE);
    // A screen reader hears the turn count this way where it has no
    // notifications.
    if (row != kTitleRow) {
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Handle(), OBJID_CLIENT, GridAccessible::CellChildId(kValue, row));
    }
}

}  // namespace vintrel
