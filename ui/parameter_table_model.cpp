/*
 * Adapts a ParameterTable to Qt's item views without holding cell text itself. Views read through
 * data and headerData, which ask the table's Cells, and an edit goes through setData to SetCells.
 * The OnChange callback set in the constructor turns a change of the table into the Qt signal that
 * makes views read again. The table must outlive the model, whose destructor still writes to it.
 */
#include "ui/parameter_table_model.h"

#include "shell/exception_hook.h"

namespace vintrel {
namespace {

constexpr qsizetype kMaxShownCharacters = 1000;

}  // namespace

ParameterTableModel::ParameterTableModel(ParameterTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table)
{
    table_.OnChange = [this](int tableRow) {
        // The title row is the header, outside the model's rows, so it has no index to report.
        if (tableRow == ParameterTable::kTitleRow) {
            emit headerDataChanged(Qt::Horizontal, 0, ParameterTable::kColumnCount - 1);
            return;
        }
        // Table row 1 is model row 0; key and value are announced together.
        const int row = ModelRow(tableRow);
        emit dataChanged(index(row, ParameterTable::kKeyColumn), index(row, ParameterTable::kValueColumn));
    };
}

// The callback captures this model; left in place, the next table change would call a destroyed
// object.
ParameterTableModel::~ParameterTableModel() { table_.OnChange = nullptr; }

int ParameterTableModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : ParameterTable::kRowCount - ParameterTable::kFirstDataRow;
}

int ParameterTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ParameterTable::kColumnCount;
}

QVariant ParameterTableModel::data(const QModelIndex& index, int role) const
{
    return GuardedAnswer([&]() -> QVariant {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
            return {};
        }
        QString text = QString::fromStdString(table_.Cells(index.column(), TableRow(index.row())));
        // Only the display text is cut; EditRole gets it whole. If the 1000th unit opens a
        // surrogate pair, the cut falls at 999 so the pair is not split.
        if (role == Qt::DisplayRole && text.size() > kMaxShownCharacters) {
            // Far more than a cell can show: the cell ends in "…" either way, and
            // eliding a megabyte at every repaint would stall the window.
            text.truncate(text[kMaxShownCharacters - 1].isHighSurrogate() ? kMaxShownCharacters - 1
                                                                          : kMaxShownCharacters);
        }
        return text;
    });
}

QVariant ParameterTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return GuardedAnswer([&]() -> QVariant {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= ParameterTable::kColumnCount) {
            return {};
        }
        return QString::fromStdString(table_.Cells(section, ParameterTable::kTitleRow));
    });
}

Qt::ItemFlags ParameterTableModel::flags(const QModelIndex& index) const
{
    // Keys are shown, never selected or edited.
    if (index.column() == ParameterTable::kKeyColumn) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ParameterTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return Guarded([&]() -> bool {
        if (!index.isValid() || role != Qt::EditRole || index.column() != ParameterTable::kValueColumn) {
            return false;
        }
        // No dataChanged is emitted here: it comes from the OnChange callback.
        table_.SetCells(ParameterTable::kValueColumn, TableRow(index.row()), value.toString().toStdString());
        return true;
    });
}

}  // namespace vintrel
