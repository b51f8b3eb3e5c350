#include "ui/value_list_editor.h"

#include <QAccessible>
#include <QHeaderView>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "shell/editor_key.h"
#include "shell/exception_hook.h"
#include "shell/table_rules.h"
#include "ui/parameter_table_model.h"
#include "ui/title_row.h"
#include "ui/value_cell_editor.h"

namespace vintrel {
namespace {

constexpr int kFirstRow = ParameterTable::kFirstDataRow;
constexpr int kValue = ParameterTable::kValueColumn;
constexpr int kKey = ParameterTable::kKeyColumn;
constexpr EditorKeyCodes kEditorKeys = {Qt::Key_Up,     Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown,
                                        Qt::Key_Escape, Qt::Key_Insert, Qt::Key_Delete};

// A header section holds its cell and the grid line to its right.
constexpr int SectionSize(int cellWidth) { return cellWidth + table_rules::kGridLineWidth; }
constexpr int CellWidth(int sectionSize) { return sectionSize - table_rules::kGridLineWidth; }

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
      editor_(new ValueCellEditor(viewport())),
      session_(table_,
               {[this](const std::string& text) { editor_->Load(QString::fromStdString(text)); },
                [this](int row) { setCurrentIndex(model_->index(ParameterTableModel::ModelRow(row), kValue)); }})
{
    setHorizontalHeader(new TitleRow(this));
    // The table has no row titles. Hidden before the model arrives, the row
    // header is never measured, which would load a bold face.
    verticalHeader()->hide();
    setModel(model_);
    horizontalHeader()->setSectionResizeMode(kValue, QHeaderView::Fixed);
    // A drag to 1 pixel or less must reach TakeDraggedColumnWidth to be refused.
    horizontalHeader()->setMinimumSectionSize(0);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            GuardedCallback(std::bind_front(&TValueListEditor::TakeDraggedColumnWidth, this)));
    connect(model_, &QAbstractItemModel::dataChanged, this,
            GuardedCallback(std::bind_front(&TValueListEditor::ShowTableChange, this)));
    connect(editor_, &QLineEdit::textChanged, this,
            GuardedCallback(std::bind_front(&TValueListEditor::StoreEditorText, this)));
    editor_->installEventFilter(this);
    // The value cell's editor is our own, always open; Qt's editors never start.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The focus, and so a screen reader's attention, goes straight to the
    // editor of the current value cell, which is named after its row's key.
    setFocusProxy(editor_);
    setCurrentIndex(model_->index(ParameterTableModel::ModelRow(kFirstRow), kValue));
    session_.Reload();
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
    // The lines bring the keys, and so the editor's name.
    NameEditor();
}

int TValueListEditor::KeyColumnWidth() const { return CellWidth(columnWidth(kKey)); }

int TValueListEditor::ValueColumnWidth() const { return CellWidth(columnWidth(kValue)); }

void TValueListEditor::SetKeyColumnWidth(int width)
{
    SetSectionSize(kKey, SectionSize(width));
    FitValueColumn();
}

void TValueListEditor::ScaleCells(const TextScale& scale)
{
    QHeaderView* rows = verticalHeader();
    rows->setMinimumSectionSize(scale.Scaled(rows->minimumSectionSize()));
    rows->setDefaultSectionSize(scale.Scaled(rows->defaultSectionSize()));
    SetKeyColumnWidth(scale.Scaled(KeyColumnWidth()));
}

int TValueListEditor::CurrentRow() const { return session_.CurrentRow(); }

void TValueListEditor::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    Guarded([&] {
        QTableView::currentChanged(current, previous);
        if (!current.isValid()) {
            return;
        }
        // The new text is loaded (here, or by the key that moved) while the editor
        // is still the old row's object to a screen reader, which would otherwise
        // take the new object's text events for the focus arriving and then say
        // nothing when it does.
        session_.MoveTo(ParameterTableModel::TableRow(current.row()));
        PlaceEditor();
        RenewAccessibleEditor();
        NameEditor();
        // The item view has just told a screen reader that the new cell took the
        // focus; the focus is in the editor, now named after the new row.
        if (editor_->hasFocus()) {
            QAccessibleEvent focus(editor_, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    });
}

// The editor is named after its row's key.
void TValueListEditor::NameEditor()
{
    editor_->setAccessibleName(QString::fromStdString(table_.Cells(ParameterTable::kKeyColumn, CurrentRow())));
}

// To a screen reader the editor on each row is an object of its own, so that
// moving to a row is a move of the focus, which it announces with the row's
// field name. The same object renamed in place is not announced at all, and
// the rename leaves the old name in the reader's cache.
void TValueListEditor::RenewAccessibleEditor()
{
    if (!QAccessible::isActive()) {
        return;
    }
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(editor_)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
    }
}

// The editor's keys come here before the editor sees them.
bool TValueListEditor::eventFilter(QObject* watched, QEvent* event)
{
    return Guarded([&] {
        if (watched == editor_ && event->type() == QEvent::KeyPress) {
            return TakeKey(*static_cast<QKeyEvent*>(event));
        }
        return QTableView::eventFilter(watched, event);
    });
}

void TValueListEditor::keyPressEvent(QKeyEvent* event)
{
    Guarded([&] {
        TakeKey(*event);
        event->accept();
    });
}

// Tab and Backtab leave the table, the rest is the editor session's. Returns
// whether the key is used up rather than left to the editor's text.
bool TValueListEditor::TakeKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        FocusNeighbour(key.key() == Qt::Key_Tab);
        return true;
    }
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    return session_.PressKey(EditorKeyOf(key.key(), kEditorKeys), control) != KeyOutcome::LeftToText;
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

// The editor session rules on a click; the view only tells it which cell.
void TValueListEditor::mousePressEvent(QMouseEvent* event)
{
    Guarded([&] {
        const QModelIndex cell = indexAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && cell.isValid()) {
            session_.ClickCell(cell.column(), ParameterTableModel::TableRow(cell.row()));
        }
        setFocus(Qt::MouseFocusReason);
        event->accept();
    });
}

void TValueListEditor::wheelEvent(QWheelEvent* event)
{
    Guarded([&] {
        session_.TurnWheel(event->angleDelta().y());
        event->accept();
    });
}

void TValueListEditor::resizeEvent(QResizeEvent* event)
{
    Guarded([&] {
        QTableView::resizeEvent(event);
        FitValueColumn();
    });
}

void TValueListEditor::updateGeometries()
{
    Guarded([&] {
        QTableView::updateGeometries();
        PlaceEditor();
    });
}

// Only the user's drags of the key column's boundary come here to be judged:
// the table's own changes of width are made with settingColumns_ set.
void TValueListEditor::TakeDraggedColumnWidth(int column, int oldSize, int newSize)
{
    if (settingColumns_ || column != kKey) {
        return;
    }
    const std::optional<int> taken = table_rules::DraggedKeyColumnWidth(CellWidth(newSize), viewport()->width());
    const int size = taken ? SectionSize(*taken) : oldSize;
    if (size != newSize) {
        SetSectionSize(kKey, size);
    }
    FitValueColumn();
}

void TValueListEditor::FitValueColumn()
{
    SetSectionSize(kValue, SectionSize(table_rules::FittedValueColumnWidth(viewport()->width(), KeyColumnWidth())));
    PlaceEditor();
}

void TValueListEditor::SetSectionSize(int column, int size)
{
    if (columnWidth(column) == size) {
        return;
    }
    const bool wasSetting = std::exchange(settingColumns_, true);
    setColumnWidth(column, size);
    settingColumns_ = wasSetting;
}

void TValueListEditor::PlaceEditor() { editor_->setGeometry(visualRect(currentIndex())); }

void TValueListEditor::StoreEditorText(const QString& text) { session_.StoreEditorText(text.toStdString()); }

void TValueListEditor::ShowTableChange(const QModelIndex& topLeft)
{
    session_.TableChanged(ParameterTableModel::TableRow(topLeft.row()), editor_->text().toStdString());
}

}  // namespace vintrel
