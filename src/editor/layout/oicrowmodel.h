// The rows of the layout inspector as an item model: the caption in the first column and, in the
// second, the value as the row shows it, read from the document whenever it is asked for. The
// inspector paints the rows itself; the second column is what a screen reader reads as the value.
#pragma once

#include <QStandardItemModel>

#include <functional>

class OicRowModel : public QStandardItemModel {
    Q_OBJECT
public:
    static constexpr int CaptionColumn = 0;
    static constexpr int ValueColumn = 1;
    // Where each row keeps its absolute index (on both columns).
    static constexpr int AbsoluteIndexRole = Qt::UserRole + 1;

    // The text of a row's value by its absolute index: "" for a heading.
    using ValueText = std::function<QString(int absoluteIndex)>;

    explicit OicRowModel(ValueText valueText, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The values changed in the document: views and screen readers read them anew.
    void valuesChanged();

private:
    ValueText m_valueText;
};
