#include "shell/editor_session.h"

#include <optional>
#include <utility>

#include "shell/table_rules.h"

namespace vintrel {
namespace {

constexpr int kValue = ParameterTable::kValueColumn;

}  // namespace

EditorSession::EditorSession(ParameterTable& table, Editor editor) : table_(table), editor_(std::move(editor)) {}

std::string EditorSession::CurrentValue() const { return table_.Cells(kValue, currentRow_); }

void EditorSession::Reload()
{
    loadedText_ = CurrentValue();
    editor_.load(loadedText_);
}

void EditorSession::MoveTo(int row)
{
    if (row == currentRow_) {
        return;
    }
    currentRow_ = row;
    // Loaded before it moves: the text it leaves, however long, is not drawn
    // again in its new place.
    Reload();
    editor_.move(row);
}

KeyOutcome EditorSession::PressKey(EditorKey key, bool control)
{
    if (const std::optional<int> row = table_rules::RowAfterKey(key, control, currentRow_)) {
        MoveTo(*row);
        return KeyOutcome::Moved;
    }
    switch (key) {
    case EditorKey::Escape:
        Revert();
        return KeyOutcome::Reverted;
    case EditorKey::Insert:
        return KeyOutcome::Swallowed;
    case EditorKey::Delete:
        // Ctrl+Delete would delete the row; Delete alone belongs to the text.
        return control ? KeyOutcome::Swallowed : KeyOutcome::LeftToText;
    default:
        return KeyOutcome::LeftToText;
    }
}

ClickOutcome EditorSession::ClickCell(int column, int row)
{
    if (column != kValue || row < ParameterTable::kFirstDataRow || row >= ParameterTable::kRowCount) {
        return ClickOutcome::Ignored;
    }
    if (row == currentRow_) {
        return ClickOutcome::LeftToText;
    }
    MoveTo(row);
    return ClickOutcome::Moved;
}

void EditorSession::TurnWheel(int angleDelta) { MoveTo(table_rules::RowAfterWheel(angleDelta, currentRow_)); }

// Esc puts back the text the row had when the editor arrived, and stores it:
// the table is back as it was too.
void EditorSession::Revert()
{
    editor_.load(loadedText_);
    StoreEditorText(loadedText_);
}

void EditorSession::StoreEditorText(std::string_view text)
{
    if (text != CurrentValue()) {
        table_.SetCells(kValue, currentRow_, text);
    }
}

void EditorSession::TableChanged(int row, std::string_view editorText)
{
    if (row == currentRow_ && editorText != CurrentValue()) {
        Reload();
    }
}

}  // namespace vintrel
