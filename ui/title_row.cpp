/*
 * Computes a header section's size by handing the style its caption and the row's own font
 * metrics.
 */
#include "ui/title_row.h"

#include <QStyle>
#include <QStyleOptionHeader>

#include "shell/exception_hook.h"

namespace vintrel {

TitleRow::TitleRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QSize TitleRow::sectionSizeFromContents(int column) const
{
    return GuardedAnswer([&]() -> QSize {
        QStyleOptionHeader option;
        // Fills in this widget's font metrics, which the style measures with; section and text
        // must be set separately.
        initStyleOption(&option);
        option.section = column;
        option.text = model()->headerData(column, orientation(), Qt::DisplayRole).toString();
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    });
}

}  // namespace vintrel
