#pragma once

#include <QAbstractTableModel>

#include "calc/parameter_table.h"

namespace vintrel {

// Shows the one parameter table to Qt's item views: its captions as the
// horizontal header, its six data rows as rows 0 to 5. Nothing is copied; every
// change of the table is announced as it happens.
class ParameterTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ParameterTableModel(ParameterTable& table, QObject* parent = nullptr);
    ~ParameterTableModel() override;

    // The table row a model row shows, and back.
    static int TableRow(int modelRow) { return modelRow + ParameterTable::kFirstDataRow; }
    static int ModelRow(int tableRow) { return tableRow - ParameterTable::kFirstDataRow; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    ParameterTable& table_;
};

}  // namespace vintrel
