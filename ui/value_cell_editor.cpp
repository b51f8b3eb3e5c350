#include "ui/value_cell_editor.h"

#include <QFocusEvent>

#include <limits>

#include "shell/exception_hook.h"

namespace vintrel {

ValueCellEditor::ValueCellEditor(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    // A value text may be of any length; QLineEdit would cut a paste at 32,767.
    setMaxLength(std::numeric_limits<int>::max());
}

void ValueCellEditor::Load(const QString& text)
{
    setText(text);
    selectAll();
}

// Undo reaches back over this visit to the cell only: a line edit keeps every
// change it was ever given, and in a long session, typing into one cell
// between calculations, its history grew without end. A context menu (with
// its Undo) or another window taking the keyboard ends no visit.
void ValueCellEditor::focusOutEvent(QFocusEvent* event)
{
    Guarded([&] {
        QLineEdit::focusOutEvent(event);
        const bool leavesTheCell =
            event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
        if (leavesTheCell && (isUndoAvailable() || isRedoAvailable())) {
            const int start = selectionStart();
            const int length = static_cast<int>(selectedText().size());
            const int cursor = cursorPosition();
            setText(text());
            if (start >= 0) {
                setSelection(cursor == start ? start + length : start, cursor == start ? -length : length);
            } else {
                setCursorPosition(cursor);
            }
        }
    });
}

}  // namespace vintrel
