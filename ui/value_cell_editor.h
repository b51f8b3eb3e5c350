#pragma once

#include <QLineEdit>

namespace vintrel {

// The text editor that stays open on the parameter table's current value cell.
// It remembers the text the cell had when the editor was loaded onto it, so Esc
// can put it back.
class ValueCellEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit ValueCellEditor(QWidget* parent = nullptr);

    // Loads a cell's text, all of it selected.
    void Load(const QString& text);

    // Puts back the text from when the editor was loaded.
    void Revert();

signals:
    // A key the table handles rather than the text: moving between rows,
    // leaving the table, adding or deleting rows. The handler accepts it.
    void tableKeyPressed(QKeyEvent* event);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString loadedText_;
};

}  // namespace vintrel
