#pragma once

#include <string>
#include <string_view>

#include "calc/parameter_table.h"
#include "shell/editor_session.h"
#include "web/heap_text.h"

namespace vintrel::web {

// The page's form as the desktop windows hold it: the one parameter table and
// the editor session over it. The page is its view, the object JavaScript
// keeps under the number `view` (web/vintrel-core.js), with
//   load(text)   show text in the editor, all of it selected
//   move(row)    put the editor on row's value cell
//   changed(row) the row's value text changed
//   editorText() the editor's text now
//   showError(text) the error box
// Every method catches what it throws and shows it through showError, so no
// exception reaches JavaScript.
class WebForm {
public:
    explicit WebForm(int view);

    // The captions and the six "key=value" lines; texts missing are empty.
    void SetTitleCaptions(const HeapText* captions, std::size_t count);
    void SetStrings(const HeapText* lines, std::size_t count);

    std::string Cells(int column, int row) const;
    // What a screen reader is told after a calculation.
    std::string TurnCountAnnouncement() const;
    int CurrentRow() const { return session_.CurrentRow(); }

    // The name of a KeyboardEvent's key and whether Ctrl was held; whether the
    // page should leave the key to the text editor.
    bool PressKey(std::string_view key, bool control);
    // A click or a tap on the cell at `column` of table row `row` (0 the
    // title row).
    void ClickCell(int column, int row);
    void TurnWheel(int angleDelta);
    void StoreEditorText(std::string_view text);
    void Reload();

    // The calculate command; false when it failed and the error box was shown.
    bool Calculate();

private:
    int view_;
    ParameterTable table_;
    EditorSession session_;
};

}  // namespace vintrel::web
