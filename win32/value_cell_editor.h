#pragma once

#include <windows.h>

#include <string>

#include "shell/editor_session.h"
#include "win32/table_accessibility.h"

namespace vintrel {

// The text editor that stays open on the parameter table's current value
// cell: a real EDIT control, subclassed so that the keys and the wheel that
// move between rows go to the editor session, and so that a screen reader
// gets the table's object for it, named after its row.
class ValueCellEditor {
public:
    ValueCellEditor(EditorSession& session, TableAccessibility& accessibility)
        : session_(session), accessibility_(accessibility)
    {}
    // The EDIT lives on with the table's window; its last messages go to it alone.
    ~ValueCellEditor();
    ValueCellEditor(const ValueCellEditor&) = delete;
    ValueCellEditor& operator=(const ValueCellEditor&) = delete;

    // Creates the EDIT as a child of the table's window.
    void Create(HWND table, HINSTANCE instance);
    HWND Handle() const { return editor_; }

    // Shows a cell's text, all of it selected.
    void Load(const std::string& text);
    std::string Text() const;
    void SelectAll();
    void Place(const RECT& cell);

private:
    static LRESULT CALLBACK Procedure(HWND editor, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self) noexcept;
    LRESULT HandleMessage(HWND editor, UINT message, WPARAM wParam, LPARAM lParam);
    bool OnKeyDown(WPARAM key);

    EditorSession& session_;
    TableAccessibility& accessibility_;
    HWND editor_ = nullptr;
};

}  // namespace vintrel
