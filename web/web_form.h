#pragma once

#include <string>

#include <emscripten/val.h>

#include "calc/parameter_table.h"
#include "shell/editor_session.h"

namespace vintrel::web {

// The page's form as the desktop windows hold it: the one parameter table and
// the editor session over it. The page is its view: an object with
//   load(text)   show text in the editor, all of it selected
//   move(row)    put the editor on row's value cell
//   changed(row) the row's value text changed
//   editorText() the editor's text now
//   showError(text) the error box
// Every method catches what it throws and shows it through showError, so no
// exception reaches JavaScript.
class WebForm {
public:
    explicit WebForm(emscripten::val view);

    // The captions and the six "key=value" lines, as arrays of texts.
    void SetTitleCaptions(const emscripten::val& captions);
    void SetStrings(const emscripten::val& lines);

    std::string Cells(int column, int row) const;
    // What a screen reader is told after a calculation.
    std::string TurnCountAnnouncement() const;
    int CurrentRow() const { return session_.CurrentRow(); }

    // The name of a KeyboardEvent's key and whether Ctrl was held; whether the
    // page should leave the key to the text editor.
    bool PressKey(const std::string& key, bool control);
    // A click or a tap on the cell at `column` of table row `row` (0 the
    // title row).
    void ClickCell(int column, int row);
    void TurnWheel(int angleDelta);
    void StoreEditorText(const std::string& text);
    void Reload();

    // The calculate command; false when it failed and the error box was shown.
    bool Calculate();

private:
    template <typename Handler>
    auto Guarded(Handler&& handler) const -> decltype(handler());

    emscripten::val view_;
    ParameterTable table_;
    EditorSession session_;
};

}  // namespace vintrel::web
