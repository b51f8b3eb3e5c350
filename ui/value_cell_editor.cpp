#include "ui/value_cell_editor.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <limits>

namespace vintrel {
namespace {

bool IsTableKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Insert:
        return true;
    case Qt::Key_Delete:
        return key.modifiers().testFlag(Qt::ControlModifier);
    default:
        return false;
    }
}

}  // namespace

ValueCellEditor::ValueCellEditor(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    // A value text may be of any length; QLineEdit would cut a paste at 32,767.
    setMaxLength(std::numeric_limits<int>::max());
}

void ValueCellEditor::Load(const QString& text)
{
    loadedText_ = text;
    setText(text);
    selectAll();
}

void ValueCellEditor::Revert()
{
    setText(loadedText_);
    selectAll();
}

// Tab and Backtab never reach keyPressEvent: QWidget::event moves the focus
// first. The table decides where the focus goes instead.
bool ValueCellEditor::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            emit tableKeyPressed(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void ValueCellEditor::keyPressEvent(QKeyEvent* event)
{
    if (IsTableKey(*event)) {
        emit tableKeyPressed(event);
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Revert();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Undo reaches back over this visit to the cell only: a line edit keeps every
// change it was ever given, and in a long session, typing into one cell
// between calculations, its history grew without end. A context menu (with
// its Undo) or another window taking the keyboard ends no visit.
void ValueCellEditor::focusOutEvent(QFocusEvent* event)
{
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
}

}  // namespace vintrel
