#include "ui/value_list_editor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ui/parameter_table_model.h"
#include "ui/value_cell_editor.h"

namespace vintrel {
namespace {

constexpr int kFirstRow = ParameterTable::kFirstDataRow;
constexpr int kLastRow = ParameterTable::kTurnCountRow;
constexpr int kValue = ParameterTable::kValueColumn;
constexpr int kKey = ParameterTable::kKeyColumn;

// The two columns always fill the table: the value column takes the client
// width less the key column and 2 pixels of grid lines.
constexpr int kGridLinesWidth = 2;

template <typename Array>
Array ToArray(const QStringList& list, const char* what)
{
    Array array;
    if (list.size() != static_cast<qsizetype>(array.size())) {
        throw std::invalid_argument(std::string("wrong number of parameter table ") + what);
    }
    std::transform(list.begin(), list.end(), array.begin(), [](const QString& s) { return s.toStdString(); });
    return array;
}

template <typename Array>
QStringList ToStringList(const Array& array)
{
    QStringList list;
    for (const std::string& s : array) {
        list.append(QString::fromStdString(s));
    }
    return list;
}

}  // namespace

TValueListEditor::TValueListEditor(QWidget* parent)
    : QTableView(parent),
      model_(new ParameterTableModel(table_, this)),
      editor_(new ValueCellEditor(viewport()))
{
    setModel(model_);
    horizontalHeader()->setSectionResizeMode(kValue, QHeaderView::Fixed);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TValueListEditor::FitValueColumn);
    connect(model_, &QAbstractItemModel::dataChanged, this, &TValueListEditor::ShowTableChange);
    connect(editor_, &QLineEdit::textChanged, this, &TValueListEditor::StoreEditorText);
    connect(editor_, &ValueCellEditor::tableKeyPressed, this, &TValueListEditor::HandleTableKey);
    // The value cell's editor is our own, always open; Qt's editors never start.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setCurrentIndex(model_->index(ParameterTableModel::ModelRow(kFirstRow), kValue));
}

TValueListEditor::~TValueListEditor() = default;

QStringList TValueListEditor::TitleCaptions() const { return ToStringList(table_.TitleCaptions()); }

void TValueListEditor::SetTitleCaptions(const QStringList& captions)
{
    table_.SetTitleCaptions(ToArray<ParameterTable::Captions>(captions, "captions"));
}

QStringList TValueListEditor::Strings() const { return ToStringList(table_.Strings()); }

void TValueListEditor::SetStrings(const QStringList& lines)
{
    table_.SetStrings(ToArray<ParameterTable::Lines>(lines, "lines"));
}

int TValueListEditor::KeyColumnWidth() const { return columnWidth(kKey); }

void TValueListEditor::SetKeyColumnWidth(int width) { setColumnWidth(kKey, width); }

int TValueListEditor::CurrentRow() const { return ParameterTableModel::TableRow(currentIndex().row()); }

void TValueListEditor::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    editor_->Load(current.data(Qt::EditRole).toString());
    PlaceEditor();
}

void TValueListEditor::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    editor_->setFocus(event->reason());
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        editor_->selectAll();
    }
}

void TValueListEditor::keyPressEvent(QKeyEvent* event) { HandleTableKey(event); }

void TValueListEditor::HandleTableKey(QKeyEvent* event)
{
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    const int row = CurrentRow();
    switch (event->key()) {
    case Qt::Key_Up:
        MoveToRow(control ? kFirstRow : row - 1);
        break;
    case Qt::Key_Down:
        MoveToRow(control ? kLastRow : row + 1);
        break;
    case Qt::Key_PageUp:
        MoveToRow(kFirstRow);
        break;
    case Qt::Key_PageDown:
        MoveToRow(kLastRow);
        break;
    case Qt::Key_Tab:
        FocusNeighbour(true);
        break;
    case Qt::Key_Backtab:
        FocusNeighbour(false);
        break;
    default:
        // Insert and Ctrl+Delete would add or delete rows, which this table
        // never does; other keys belong to the editor.
        break;
    }
    event->accept();
}

void TValueListEditor::MoveToRow(int tableRow)
{
    const int row = std::clamp(tableRow, kFirstRow, kLastRow);
    if (row != CurrentRow()) {
        setCurrentIndex(model_->index(ParameterTableModel::ModelRow(row), kValue));
    }
}

// The next or previous control of the window in tab order, skipping this
// table's own editor.
void TValueListEditor::FocusNeighbour(bool forward)
{
    for (QWidget* w = forward ? nextInFocusChain() : previousInFocusChain(); w != this;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->window() == window() && !isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void TValueListEditor::mousePressEvent(QMouseEvent* event)
{
    // A key cell never becomes current.
    if (indexAt(event->position().toPoint()).column() == kKey) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void TValueListEditor::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y();
    if (steps != 0) {
        MoveToRow(CurrentRow() + (steps > 0 ? -1 : 1));
    }
    event->accept();
}

void TValueListEditor::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    FitValueColumn();
}

void TValueListEditor::updateGeometries()
{
    QTableView::updateGeometries();
    PlaceEditor();
}

void TValueListEditor::FitValueColumn()
{
    const int fit = viewport()->width() - columnWidth(kKey) - kGridLinesWidth;
    if (columnWidth(kValue) != fit) {
        setColumnWidth(kValue, fit);
    }
    PlaceEditor();
}

void TValueListEditor::PlaceEditor()
{
    editor_->setGeometry(visualRect(currentIndex()));
}

void TValueListEditor::StoreEditorText(const QString& text)
{
    if (text != currentIndex().data(Qt::EditRole).toString()) {
        model_->setData(currentIndex(), text);
    }
}

// A value written into the table while the editor is on its row (the turn
// count after a click) shows in the editor at once; the editor's own edits are
// already there.
void TValueListEditor::ShowTableChange(const QModelIndex& topLeft)
{
    if (topLeft.row() != currentIndex().row()) {
        return;
    }
    const QString text = currentIndex().data(Qt::EditRole).toString();
    if (editor_->text() != text) {
        editor_->Load(text);
    }
}

}  // namespace vintrel
