#pragma once

#include <QFontMetrics>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextBlock>

#include "ui/value_list_editor.h"

namespace vintrel::testing {

// Every help line that holds text on a line of its own, as laid out, and
// inside the visible area from its top to its bottom. Returns the lines that
// are not. (The last two lines are empty and lie below the help text's bottom
// edge by design, as the 26 lines of the text are more than its height holds.)
inline QStringList HelpLinesNotDrawnWhole(const QPlainTextEdit& memo)
{
    QStringList cut;
    const QRect visible = memo.viewport()->rect();
    for (QTextBlock line = memo.document()->firstBlock(); line.isValid(); line = line.next()) {
        if (line.text().isEmpty()) {
            continue;
        }
        QTextCursor start(line);
        QTextCursor end(line);
        end.movePosition(QTextCursor::EndOfBlock);
        const QRect first = memo.cursorRect(start);
        const QRect last = memo.cursorRect(end);
        if (first.top() != last.top() || !visible.contains(first) || !visible.contains(last)) {
            cut.append(QStringLiteral("help line %1 \"%2\" at %3..%4 of %5")
                           .arg(line.blockNumber() + 1)
                           .arg(line.text())
                           .arg(first.top())
                           .arg(last.bottom())
                           .arg(visible.height()));
        }
    }
    return cut;
}

// Every title, key and value of the table inside its cell with the inset the
// cells are drawn with, rows and title row as high as the text. Returns the
// texts that are not.
inline QStringList CellTextsNotDrawnWhole(const TValueListEditor& table)
{
    constexpr int kInsets = 6;
    QStringList cut;
    const QFontMetrics metrics(table.font());
    const QAbstractItemModel& model = *table.model();
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString title = model.headerData(column, Qt::Horizontal).toString();
        if (metrics.horizontalAdvance(title) + kInsets > table.columnWidth(column) ||
            metrics.height() > table.horizontalHeader()->height()) {
            cut.append(title);
        }
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString text = model.index(row, column).data().toString();
            // The row height holds the grid line below the cell.
            if (metrics.horizontalAdvance(text) + kInsets > table.columnWidth(column) ||
                metrics.height() > table.rowHeight(row) - 1) {
                cut.append(text);
            }
        }
    }
    return cut;
}

inline bool CaptionDrawnWhole(const QPushButton& button)
{
    const QFontMetrics metrics(button.font());
    return metrics.horizontalAdvance(button.text()) < button.width() && metrics.height() < button.height();
}

}  // namespace vintrel::testing
