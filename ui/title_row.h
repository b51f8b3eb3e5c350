#pragma once

#include <QHeaderView>

namespace vintrel {

// The parameter table's title row. Qt's header measures every caption in
// bold, for a highlight this row never shows; measured in the row's own font,
// the window loads no bold face only to size it.
class TitleRow : public QHeaderView {
    Q_OBJECT

public:
    explicit TitleRow(QWidget* parent);

protected:
    QSize sectionSizeFromContents(int column) const override;
};

}  // namespace vintrel
