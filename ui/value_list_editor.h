#pragma once

#include <QStringList>
#include <QTableView>

#include "calc/parameter_table.h"
#include "shell/editor_session.h"
#include "ui/text_scale.h"

namespace vintrel {

class ParameterTableModel;
class ValueCellEditor;

// The two-column parameter table: a key column that is only shown and a value
// column whose current cell always has an editor open. It owns the one
// parameter table; every edit is stored into it at once, so whatever reads the
// table reads what the user sees.
class TValueListEditor : public QTableView {
    Q_OBJECT
    Q_PROPERTY(QStringList TitleCaptions READ TitleCaptions WRITE SetTitleCaptions)
    Q_PROPERTY(QStringList Strings READ Strings WRITE SetStrings)
    Q_PROPERTY(int KeyColumnWidth READ KeyColumnWidth WRITE SetKeyColumnWidth)

public:
    explicit TValueListEditor(QWidget* parent = nullptr);
    ~TValueListEditor() override;

    ParameterTable& Table() { return table_; }

    QStringList TitleCaptions() const;
    void SetTitleCaptions(const QStringList& captions);
    QStringList Strings() const;
    void SetStrings(const QStringList& lines);
    // Column widths are those of the cells, without the grid line beside each.
    int KeyColumnWidth() const;
    void SetKeyColumnWidth(int width);
    int ValueColumnWidth() const;
    // Grows the rows and the key column with the text on a screen of another
    // resolution, so every key stays whole.
    void ScaleCells(const TextScale& scale);

    // The table row (1 to 6) of the current value cell.
    int CurrentRow() const;
    ValueCellEditor* Editor() const { return editor_; }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void RenewAccessibleEditor();
    void NameEditor();
    bool TakeKey(const QKeyEvent& key);
    void FocusNeighbour(bool forward);
    void TakeDraggedColumnWidth(int column, int oldSize, int newSize);
    void FitValueColumn();
    void SetSectionSize(int column, int size);
    void PlaceEditor();
    void StoreEditorText(const QString& text);
    void ShowTableChange(const QModelIndex& topLeft);

    ParameterTable table_;
    ParameterTableModel* model_;
    ValueCellEditor* editor_;
    EditorSession session_;
    bool settingColumns_ = false;
};

}  // namespace vintrel
