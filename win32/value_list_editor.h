#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include <wrl/client.h>

#include "calc/parameter_table.h"
#include "shell/editor_session.h"
#include "ui/form_table.h"
#include "win32/base_window.h"
#include "win32/form_description.h"
#include "win32/grid_accessible.h"

namespace vintrel {

// The two-column parameter table: a title row, a key column that is only
// shown, and a value column whose current cell always has a text editor (a
// real EDIT control) open on it. It owns the one parameter table; every change
// of the editor's text is stored into it at once, so whatever reads the table
// reads what the user sees.
class TValueListEditor : public BaseWindow<TValueListEditor> {
public:
    // Creates the control and its editor as a child of `parent`; `name` is
    // its window text, the name a screen reader gives the table.
    void Create(HWND parent, HINSTANCE instance, int id, std::wstring_view name, const RECT& bounds);

    ParameterTable& Table() { return table_; }
    const ParameterTable& Table() const { return table_; }
    // The row (1 to 6) whose value cell the editor is on.
    int CurrentRow() const { return session_.CurrentRow(); }
    HWND Editor() const { return editor_; }
    // A cell's area in the control's client coordinates.
    RECT CellRect(int column, int row) const;

    // Column widths are those of the cells, without the grid line beside each.
    int KeyColumnWidth() const { return keyColumnWidth_; }
    int ValueColumnWidth() const { return valueColumnWidth_; }
    void SetKeyColumnWidth(int width);
    // The rows and the key column grow with the text: the rows from their
    // designed height, the key column from its width now, so that a width
    // the user dragged keeps its proportion.
    void ScaleCells(int textHeight);

    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleEditorMessage(HWND editor, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnPaint();
    void OnLeftButtonDown(POINT point);
    void OnMouseMove(POINT point);
    void EndColumnDrag();
    bool OnSetCursor();
    void OnEditorNotification(WORD code);
    void OnMouseWheel(int delta);
    bool OnEditorKeyDown(WPARAM key);

    bool IsOnColumnBoundary(POINT point) const;
    int ClientWidth() const;
    int RowAt(int y) const;
    void FitValueColumn();
    void PlaceEditor();
    void OnRowMoved(int row);
    LRESULT AnswerAccessibilityRequest(HWND window, WPARAM wParam, LPARAM lParam);
    void LoadEditor(const std::string& text);
    void StoreEditorText();
    void ShowTableChange(int row);

    HWND editor_ = nullptr;
    ParameterTable table_ = form_table::Table();
    EditorSession session_{
        table_, {[this](const std::string& text) { LoadEditor(text); }, [this](int row) { OnRowMoved(row); }}};
    int keyColumnWidth_ = form_description::kKeyColumnWidth;
    int valueColumnWidth_ = form_description::kValueColumnWidth;
    int rowHeight_ = form_description::kRowHeight;
    // The height of the text the cells are sized for.
    int textHeight_ = form_description::kTextHeight;
    bool draggingColumn_ = false;
    int dragOffset_ = 0;
    HFONT font_ = nullptr;
    // What screen readers are given, made when the first one asks.
    Microsoft::WRL::ComPtr<GridAccessible> accessible_;
};

}  // namespace vintrel
