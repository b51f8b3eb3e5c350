/*
 * Routes the messages of the current cell's EDIT. Procedure runs ahead of the control's own
 * procedure and hands each message to HandleMessage, which offers key presses and wheel turns to
 * session_ and screen reader requests to accessibility_; what they leave goes on to
 * DefSubclassProc. Create must come before Load, Text and SelectAll, which need the window, while
 * Place and the destructor allow for editor_ being null.
 */
#include "win32/value_cell_editor.h"

#include <commctrl.h>

#include <optional>

#include "shell/editor_key.h"
#include "shell/exception_hook.h"
#include "win32/text.h"
#include "win32/win32_error.h"

namespace vintrel {
namespace {

constexpr UINT_PTR kSubclassId = 1;
constexpr EditorKeyCodes kEditorKeys = {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_ESCAPE, VK_INSERT, VK_DELETE};

}  // namespace

ValueCellEditor::~ValueCellEditor()
{
    // Procedure holds a pointer to this object, so it must come off an EDIT that outlives it.
    if (editor_) {
        RemoveWindowSubclass(editor_, Procedure, kSubclassId);
    }
}

void ValueCellEditor::Create(HWND table, HINSTANCE instance)
{
    editor_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 0, 0, table, nullptr,
                              instance, nullptr);
    if (!editor_) {
        ThrowLastError("CreateWindowExW");
    }
    // A pasted text is kept whole, however long.
    SendMessageW(editor_, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(editor_, Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void ValueCellEditor::Load(const std::string& text)
{
    // A single-line EDIT sends EN_CHANGE for this too, so the table handles a loaded text like a
    // typed one, before the selection is made.
    SetWindowTextW(editor_, ToUtf16(text).c_str());
    SelectAll();
}

std::string ValueCellEditor::Text() const { return ToUtf8(WindowText(editor_)); }

void ValueCellEditor::SelectAll() { SendMessageW(editor_, EM_SETSEL, 0, -1); }

void ValueCellEditor::Place(const RECT& cell)
{
    // The table's WM_SIZE can arrive before the EDIT is made.
    if (editor_) {
        MoveWindow(editor_, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top, TRUE);
    }
}

LRESULT CALLBACK ValueCellEditor::Procedure(HWND editor, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR self) noexcept
{
    auto* owner = reinterpret_cast<ValueCellEditor*>(self);
    const LRESULT result = Guarded([&] { return owner->HandleMessage(editor, message, wParam, lParam); });
    // The last message a window gets: it is handled first, then the subclass goes and editor_ is
    // cleared, so that Place and the destructor leave the dead handle alone.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(editor, Procedure, kSubclassId);
        owner->editor_ = nullptr;
    }
    return result;
}

LRESULT ValueCellEditor::HandleMessage(HWND editor, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        if (OnKeyDown(wParam)) {
            return 0;
        }
        break;
    case WM_MOUSEWHEEL:
        // The wheel moves between rows; an EDIT would keep it to itself.
        session_.TurnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_GETOBJECT:
        if (const std::optional<LRESULT> answer = accessibility_.AnswerForEditor(editor, wParam, lParam)) {
            return *answer;
        }
        break;
    case WM_GETDLGCODE:
        // Esc restores the cell's text: the editor's key, not the window's.
        if (wParam == VK_ESCAPE) {
            // The EDIT's own codes are kept and DLGC_WANTMESSAGE added, without which a dialog's
            // message loop would turn Esc into IDCANCEL.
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

bool ValueCellEditor::OnKeyDown(WPARAM key)
{
    const bool control = GetKeyState(VK_CONTROL) < 0;
    return session_.PressKey(EditorKeyOf(static_cast<int>(key), kEditorKeys), control) != KeyOutcome::LeftToText;
}

}  // namespace vintrel
