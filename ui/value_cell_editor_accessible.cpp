/*
 * Presents the cell editor to assistive technology as one line of editable text. Queries read the
 * live QLineEdit on each call and keep no copy, so answers follow its text, cursor and selection.
 * Line-like boundaries are answered here, while character and word boundaries go to Qt's default
 * text interface. Edits all pass through replaceText, which works on the editor's selection.
 */
#include "ui/value_cell_editor_accessible.h"

#include <QFontMetrics>

#include "shell/exception_hook.h"
#include "ui/value_cell_editor.h"

namespace vintrel {
namespace {

// The editor holds one line: a line, a sentence or a paragraph is all of it.
bool IsWholeLine(QAccessible::TextBoundaryType boundaryType)
{
    // Anything but a character or word counts, so NoBoundary also means the whole line.
    return boundaryType != QAccessible::CharBoundary && boundaryType != QAccessible::WordBoundary;
}

}  // namespace

ValueCellEditorAccessible::ValueCellEditorAccessible(ValueCellEditor* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText)
{}

// The cast holds because the constructor accepts nothing but a ValueCellEditor.
ValueCellEditor* ValueCellEditorAccessible::Editor() const { return static_cast<ValueCellEditor*>(widget()); }

void* ValueCellEditorAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return GuardedAnswer([&]() -> void* {
        if (type == QAccessible::TextInterface) {
            // Each base has its own address within the object, so the cast must come before the
            // pointer turns into void*.
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    });
}

QString ValueCellEditorAccessible::text(QAccessible::Text kind) const
{
    return GuardedAnswer([&]() -> QString {
        if (kind == QAccessible::Value) {
            return Editor()->text();
        }
        // The other kinds, the name among them, come from the widget, whose accessible name the
        // table sets.
        return QAccessibleWidget::text(kind);
    });
}

QAccessible::State ValueCellEditorAccessible::state() const
{
    return GuardedAnswer([&]() -> QAccessible::State {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    });
}

void ValueCellEditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    GuardedAnswer([&] {
        *startOffset = *endOffset = 0;
        // The editor has at most one selection, index 0; otherwise both offsets stay 0.
        if (selectionIndex == 0 && Editor()->hasSelectedText()) {
            *startOffset = Editor()->selectionStart();
            *endOffset = Editor()->selectionEnd();
        }
    });
}

int ValueCellEditorAccessible::selectionCount() const
{
    return GuardedAnswer([&]() -> int { return Editor()->hasSelectedText() ? 1 : 0; });
}

void ValueCellEditorAccessible::addSelection(int startOffset, int endOffset)
{
    // With a single selection, adding one replaces the current one.
    GuardedAnswer([&] { setSelection(0, startOffset, endOffset); });
}

void ValueCellEditorAccessible::removeSelection(int selectionIndex)
{
    GuardedAnswer([&] {
        if (selectionIndex == 0) {
            Editor()->deselect();
        }
    });
}

void ValueCellEditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    GuardedAnswer([&] {
        if (selectionIndex == 0) {
            // QLineEdit takes a start and a length: offsets 2 to 5 become start 2, length 3.
            Editor()->setSelection(startOffset, endOffset - startOffset);
        }
    });
}

int ValueCellEditorAccessible::cursorPosition() const
{
    return GuardedAnswer([&]() -> int { return Editor()->cursorPosition(); });
}

void ValueCellEditorAccessible::setCursorPosition(int position)
{
    GuardedAnswer([&] { Editor()->setCursorPosition(position); });
}

QString ValueCellEditorAccessible::text(int startOffset, int endOffset) const
{
    // The end offset is exclusive: 1 to 3 of "100" gives "00".
    return GuardedAnswer([&]() -> QString { return Editor()->text().mid(startOffset, endOffset - startOffset); });
}

QString ValueCellEditorAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                    int* startOffset, int* endOffset) const
{
    return GuardedAnswer([&]() -> QString {
        // Nothing precedes the only line; offsets of -1 say there is no such text.
        if (IsWholeLine(boundaryType)) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    });
}

QString ValueCellEditorAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                   int* startOffset, int* endOffset) const
{
    return GuardedAnswer([&]() -> QString {
        // Likewise, no line follows the only one.
        if (IsWholeLine(boundaryType)) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    });
}

QString ValueCellEditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const
{
    return GuardedAnswer([&]() -> QString {
        // The offset is ignored, so a caret at the end, offset 3 of "100", still gets the full
        // text with offsets 0 to 3.
        if (IsWholeLine(boundaryType)) {
            *startOffset = 0;
            *endOffset = characterCount();
            return Editor()->text();
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    });
}

int ValueCellEditorAccessible::characterCount() const
{
    // Counts UTF-16 units, the same units as the editor's cursor and selection positions.
    return GuardedAnswer([&]() -> int { return static_cast<int>(Editor()->text().size()); });
}

// Measured from the caret, which the editor places wherever it has scrolled.
QRect ValueCellEditorAccessible::characterRect(int offset) const
{
    return GuardedAnswer([&]() -> QRect {
        const ValueCellEditor& editor = *Editor();
        const QString text = editor.text();
        // The offset just past the last character is a valid caret position but has no character,
        // so it gets an empty rectangle.
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics(editor.font());
        const QRect caret = editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Takes the width of the text before the cursor off the caret's left edge. With the caret
        // at 24, the cursor at 2 and characters 7 wide, the line starts at 10 and character 1 at
        // 17. In a scrolled line the start may be negative.
        const int lineStart = caret.left() - metrics.horizontalAdvance(text.left(editor.cursorPosition()));
        const QRect character(lineStart + metrics.horizontalAdvance(text.left(offset)), caret.top(),
                              metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
        // Screen readers expect screen coordinates, while the caret is in the editor's own.
        return QRect(editor.mapToGlobal(character.topLeft()), character.size());
    });
}

int ValueCellEditorAccessible::offsetAtPoint(const QPoint& point) const
{
    // The point arrives in screen coordinates and must be mapped to the editor first.
    return GuardedAnswer([&]() -> int { return Editor()->cursorPositionAt(Editor()->mapFromGlobal(point)); });
}

void ValueCellEditorAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    GuardedAnswer([&] {
        // Moving the cursor is what scrolls the line. The end goes first so that the start is the
        // position finally brought into view. The cursor stays there, and any selection is lost.
        Editor()->setCursorPosition(endIndex);
        Editor()->setCursorPosition(startIndex);
    });
}

QString ValueCellEditorAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    return GuardedAnswer([&]() -> QString {
        *startOffset = 0;
        *endOffset = characterCount();
        // There are no attributes to report, so one run covers the whole text.
        return {};
    });
}

void ValueCellEditorAccessible::deleteText(int startOffset, int endOffset)
{
    // Deleting is replacing the range with nothing.
    GuardedAnswer([&] { replaceText(startOffset, endOffset, {}); });
}

void ValueCellEditorAccessible::insertText(int offset, const QString& text)
{
    // An empty range makes the replacement a pure insertion at the offset.
    GuardedAnswer([&] { replaceText(offset, offset, text); });
}

// Edits as typing would, so the table stores each change.
void ValueCellEditorAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    GuardedAnswer([&] {
        // insert replaces what is selected, so putting "5" over 1 to 3 of "100" leaves "15". An
        // empty range only places the cursor. Unlike setText, this keeps the undo history.
        Editor()->setSelection(startOffset, endOffset - startOffset);
        Editor()->insert(text);
    });
}

}  // namespace vintrel
