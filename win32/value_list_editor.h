#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "calc/parameter_table.h"
#include "form/form_table.h"
#include "shell/editor_session.h"
#include "win32/base_window.h"
#include "win32/cell_layout.h"
#include "win32/table_accessibility.h"
#include "win32/title_row_drag.h"
#include "win32/value_cell_editor.h"

namespace vintrel {

// The two-column parameter table: a title row, a key column that is only
// shown, and a value column whose current cell always has a text editor open
// on it (ValueCellEditor). It owns the one parameter table; every change of
// the editor's text is stored into it at once, so whatever reads the table
// reads what the user sees. The window answers its messages by job: its own,
// the mouse's (TitleRowDrag for the column boundary) and those of whoever
// drives it from outside.
class TValueListEditor : public BaseWindow<TValueListEditor> {
public:
    // Creates the control and its editor as a child of `parent`; `name` is
    // its window text, the name a screen reader gives the table.
    void Create(HWND parent, HINSTANCE instance, int id, std::wstring_view name, const RECT& bounds);

    ParameterTable& Table() { return table_; }
    const ParameterTable& Table() const { return table_; }
    // The row (1 to 6) whose value cell the editor is on.
    int CurrentRow() const { return session_.CurrentRow(); }
    HWND Editor() const { return editor_.Handle(); }
    // A cell's area in the control's client coordinates.
    RECT CellRect(int column, int row) const { return cells_.CellRect(column, row); }

    // The cells grow with the text (CellLayout::Scale).
    void ScaleCells(int textHeight);

    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // Each answers the messages of its job, or none where Windows' default
    // handling follows (after acting on some).
    std::optional<LRESULT> OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> OnMouseMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> AnswerDriver(UINT message, WPARAM wParam, LPARAM lParam) const;

    void OnPaint();
    void OnSetFont(WPARAM font, LPARAM redraw);
    void OnSetFocus();
    void OnEditorNotification(WORD code);
    void OnLeftButtonDown(POINT point);
    void OnMouseMove(POINT point);

    int ClientWidth() const;
    void FitValueColumn();
    void ShowCellsMoved();
    void OnRowMoved(int row);
    void ShowTableChange(int row);

    ParameterTable table_ = form_table::Table();
    EditorSession session_{
        table_, {[this](const std::string& text) { editor_.Load(text); }, [this](int row) { OnRowMoved(row); }}};
    CellLayout cells_;
    TitleRowDrag drag_{cells_};
    // What screen readers are given; before the editor, which hands it out.
    TableAccessibility accessibility_{*this};
    ValueCellEditor editor_{session_, accessibility_};
    HFONT font_ = nullptr;
};

}  // namespace vintrel
