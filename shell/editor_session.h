#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "calc/parameter_table.h"
#include "shell/editor_key.h"

namespace vintrel {

// What a key did.
enum class KeyOutcome {
    Moved,       // a row key: the editor went to the row it names (maybe the one it was on)
    Reverted,    // the editor's text is back to what it arrived with
    Swallowed,   // would add or delete a row, which this table never does
    LeftToText,  // the front end's text editor handles it
};

// What a click or a tap on a cell did.
enum class ClickOutcome {
    Moved,       // a value cell: the editor is on its row, the whole text selected
    LeftToText,  // the current cell: the front end's editor places the caret
    Ignored,     // a key cell or the title row, which never become current
};

// The editing state of the parameter table's always-open value editor and the
// rules it follows, the same in every front end. The front end's editor holds
// the text being typed and the table holds every cell; the session only
// remembers which row the editor is on and the text it arrived with there.
class EditorSession {
public:
    struct Editor {
        // Shows `text` in the editor, all of it selected.
        std::function<void(const std::string& text)> load;
        // Puts the editor on the value cell of `row`.
        std::function<void(int row)> move;
    };

    EditorSession(ParameterTable& table, Editor editor);

    // The table row (1 to 6) the editor is on.
    int CurrentRow() const { return currentRow_; }

    // Loads the current row's value into the editor afresh.
    void Reload();
    // Goes to `row` and loads its value, unless the editor is already there.
    void MoveTo(int row);

    KeyOutcome PressKey(EditorKey key, bool control);
    // A click on the cell at `column` (0 the key, 1 the value) of table row
    // `row` (0 the title row).
    ClickOutcome ClickCell(int column, int row);
    void TurnWheel(int angleDelta);

    // The editor's text after every change of it: stored into the current row
    // when it differs from what the row holds.
    void StoreEditorText(std::string_view text);
    // A value written into the table while the editor is on its row (the turn
    // count after a click) shows in the editor at once; the editor's own edits
    // are already there.
    void TableChanged(int row, std::string_view editorText);

private:
    std::string CurrentValue() const;
    void Revert();

    ParameterTable& table_;
    Editor editor_;
    int currentRow_ = ParameterTable::kFirstDataRow;
    // What the current row held when the editor arrived on it, for Esc.
    std::string loadedText_;
};

}  // namespace vintrel
