#pragma once

#include <QLineEdit>

namespace vintrel {

// The text editor that stays open on the parameter table's current value cell.
// The table takes the keys that are its own before the editor sees them.
class ValueCellEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit ValueCellEditor(QWidget* parent = nullptr);

    // Loads a cell's text, all of it selected.
    void Load(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace vintrel
