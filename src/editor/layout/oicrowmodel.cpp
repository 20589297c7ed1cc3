// The inspector's rows as an item model whose value column reads the document live.
#include "oicrowmodel.h"

OicRowModel::OicRowModel(ValueText valueText, QObject* parent)
    : QStandardItemModel(parent)
    , m_valueText(std::move(valueText)) {}

QVariant OicRowModel::data(const QModelIndex& index, int role) const {
    if (index.isValid() && index.column() == ValueColumn &&
        (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)) {
        const QVariant row = QStandardItemModel::data(index, AbsoluteIndexRole);
        return row.isValid() && m_valueText ? QVariant(m_valueText(row.toInt())) : QVariant();
    }
    if (index.isValid() && index.column() == CaptionColumn && role == Qt::AccessibleDescriptionRole) {
        // Read after the caption by screen readers that announce only the focused cell.
        const QVariant row = QStandardItemModel::data(index, AbsoluteIndexRole);
        return row.isValid() && m_valueText ? QVariant(m_valueText(row.toInt())) : QVariant();
    }
    return QStandardItemModel::data(index, role);
}

void OicRowModel::valuesChanged() {
    // Every row of the value column, group members included.
    const std::function<void(const QModelIndex&)> announce = [this, &announce](const QModelIndex& parent) {
        const int rows = rowCount(parent);
        if (rows == 0) {
            return;
        }
        emit dataChanged(index(0, ValueColumn, parent), index(rows - 1, ValueColumn, parent),
                         {Qt::DisplayRole, Qt::AccessibleTextRole});
        emit dataChanged(index(0, CaptionColumn, parent), index(rows - 1, CaptionColumn, parent),
                         {Qt::AccessibleDescriptionRole});
        for (int row = 0; row < rows; ++row) {
            announce(index(row, CaptionColumn, parent));
        }
    };
    announce(QModelIndex());
}
