/*
 * Ties the table's window to its parts: table_ holds the texts, cells_ the geometry, editor_ the
 * open EDIT, and session_ rules on rows and edits. HandleMessage offers a message to three
 * handlers in turn, then to DefWindowProcW. Typed text goes from EN_CHANGE to session_, while a
 * change in table_ comes back through OnChange to ShowTableChange, which tells session_, repaints
 * and reports the new value. After a change to the cells' sizes ShowCellsMoved must follow, so
 * that the EDIT stays over its cell.
 */
#include "win32/value_list_editor.h"

#include <windowsx.h>

#include "win32/handles.h"
#include "win32/table_painting.h"
#include "win32/value_list_editor_messages.h"

namespace vintrel {
namespace {

constexpr int kKey = ParameterTable::kKeyColumn;
constexpr int kValue = ParameterTable::kValueColumn;

}  // namespace

void TValueListEditor::Create(HWND parent, HINSTANCE instance, int id, std::wstring_view name, const RECT& bounds)
{
    WNDCLASSEXW windowClass = {};
    windowClass.style = CS_DBLCLKS;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kValueListEditorClass;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    table_.OnChange = [this](int row) { ShowTableChange(row); };
    // WS_CLIPCHILDREN keeps PaintTable, which fills the whole client area, from drawing over the
    // EDIT.
    CreateHandle(windowClass, WS_EX_CLIENTEDGE, std::wstring(name).c_str(),
                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN, bounds, parent,
                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
    editor_.Create(Handle(), instance);
    // Sizing messages during CreateHandle found no EDIT to place, so this runs once more now that
    // there is one.
    FitValueColumn();
    session_.Reload();
}

void TValueListEditor::ScaleCells(int textHeight)
{
    cells_.Scale(textHeight, ClientWidth());
    ShowCellsMoved();
}

LRESULT TValueListEditor::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::optional<LRESULT> result = OnWindowMessage(message, wParam, lParam);
    // An empty result means not handled, which differs from an answer of 0; only then is the next
    // handler asked.
    if (!result) {
        result = OnMouseMessage(message, wParam, lParam);
    }
    if (!result) {
        result = AnswerDriver(message, wParam, lParam);
    }
    return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

std::optional<LRESULT> TValueListEditor::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        // Claims the background as erased: PaintTable fills it anyway, and a separate erase would
        // flicker.
        return 1;
    case WM_SIZE:
    case WM_SHOWWINDOW:
        FitValueColumn();
        return std::nullopt;
    case WM_SETFONT:
        OnSetFont(wParam, lParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_SETFOCUS:
        OnSetFocus();
        return 0;
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) == editor_.Handle()) {
            OnEditorNotification(HIWORD(wParam));
        }
        return 0;
    case WM_GETOBJECT:
        return accessibility_.AnswerForTable(wParam, lParam);
    case WM_NCDESTROY:
        // Clients may hold accessible objects longer than the window lives, so these are cut off
        // at its last message.
        accessibility_.Disconnect();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<LRESULT> TValueListEditor::OnMouseMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS the second press of a quick pair comes as this message instead of
    // WM_LBUTTONDOWN, and would be lost without this case.
    case WM_LBUTTONDBLCLK:
        OnLeftButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP:
        // The drag is not over yet here: ReleaseCapture brings WM_CAPTURECHANGED, and that clears
        // dragging_.
        drag_.Release();
        return 0;
    case WM_CANCELMODE:
        drag_.Release();
        return std::nullopt;
    case WM_CAPTURECHANGED:
        drag_.CaptureLost();
        return 0;
    case WM_SETCURSOR:
        return drag_.SetCursor(Handle()) ? std::optional<LRESULT>(TRUE) : std::nullopt;
    case WM_MOUSEWHEEL:
        session_.TurnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    default:
        return std::nullopt;
    }
}

// The messages of value_list_editor_messages.h.
std::optional<LRESULT> TValueListEditor::AnswerDriver(UINT message, WPARAM wParam, LPARAM lParam) const
{
    switch (message) {
    case kGetColumnWidth:
        return wParam == kKey ? cells_.KeyColumnWidth() : cells_.ValueColumnWidth();
    case kGetCurrentRow:
        return session_.CurrentRow();
    case kGetRowHeight:
        return cells_.RowHeight();
    case kGetFontDescription:
        return font_ ? GetObjectW(font_, sizeof(LOGFONTW), reinterpret_cast<LOGFONTW*>(lParam)) : 0;
    default:
        return std::nullopt;
    }
}

void TValueListEditor::OnPaint()
{
    PaintDC paint(Handle());
    RECT client;
    GetClientRect(Handle(), &client);
    const SelectedObject font(paint.Get(), font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    PaintTable(paint.Get(), client, table_, cells_);
}

void TValueListEditor::OnSetFont(WPARAM font, LPARAM redraw)
{
    // Only the handle is kept; by the convention of WM_SETFONT the sender owns the font and keeps
    // it alive while the control uses it.
    font_ = reinterpret_cast<HFONT>(font);
    SendMessageW(editor_.Handle(), WM_SETFONT, font, redraw);
    InvalidateRect(Handle(), nullptr, FALSE);
}

// Arriving in the table puts the caret into the current cell's editor.
void TValueListEditor::OnSetFocus()
{
    SetFocus(editor_.Handle());
    editor_.SelectAll();
}

void TValueListEditor::OnEditorNotification(WORD code)
{
    switch (code) {
    case EN_CHANGE:
        session_.StoreEditorText(editor_.Text());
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

void TValueListEditor::OnLeftButtonDown(POINT point)
{
    // Tested first, since a press on the boundary also lies in the title row and would otherwise
    // count as a click on a title cell.
    if (drag_.Press(Handle(), point)) {
        return;
    }
    // The editor session rules on a click; the control only tells it which cell.
    session_.ClickCell(point.x > cells_.KeyColumnWidth() ? kValue : kKey, cells_.RowAt(point.y));
    SetFocus(editor_.Handle());
}

void TValueListEditor::OnMouseMove(POINT point)
{
    // Empty outside a drag, so plain mouse moves change nothing.
    if (const std::optional<int> width = drag_.DraggedWidth(point, ClientWidth())) {
        cells_.SetKeyColumnWidth(*width, ClientWidth());
        ShowCellsMoved();
    }
}

int TValueListEditor::ClientWidth() const
{
    RECT client;
    GetClientRect(Handle(), &client);
    return client.right - client.left;
}

void TValueListEditor::FitValueColumn()
{
    cells_.FitValueColumn(ClientWidth());
    ShowCellsMoved();
}

void TValueListEditor::ShowCellsMoved()
{
    editor_.Place(cells_.CellRect(kValue, session_.CurrentRow()));
    InvalidateRect(Handle(), nullptr, FALSE);
}

void TValueListEditor::OnRowMoved(int row)
{
    // Placed before accessibility_ hears of the move, so that a client asking in response finds
    // the EDIT in its new cell.
    editor_.Place(cells_.CellRect(kValue, row));
    accessibility_.RowMoved(row);
}

void TValueListEditor::ShowTableChange(int row)
{
    session_.TableChanged(row, editor_.Text());
    InvalidateRect(Handle(), nullptr, FALSE);
    // Title cells have captions but no value to report; PartValue refuses them too.
    if (row != ParameterTable::kTitleRow) {
        accessibility_.ValueChanged(row);
    }
}

}  // namespace vintrel
