// The Qt model over the engine's variable list: one row per entry, columns "Variable" and "Wert",
// names of declared entries in bold; drag and drop reorders through the engine's move.
#pragma once

#include "observingmodel.h"
#include "varlist.h"

#include <QAbstractTableModel>

#include <functional>

class VarListModel : public ObservingModel<QAbstractTableModel>, private VarListObserver {
    Q_OBJECT
public:
    enum Column { NameColumn = 0, ValueColumn = 1 };

    static const QString kMimeType;

    // markModified is called after every drop: each one counts as a change, like the removal and
    // insertion of a row, also when the entry keeps its place.
    VarListModel(TParseList& list, std::function<void()> markModified, QObject* parent = nullptr);
    ~VarListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Drags carry the row of the dragged entry; there is no removeRows (a view would remove the
    // selected rows through it after a move).
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    // Where a drop's move goes (the page makes it an undo step): the entry at from before the
    // entry now at to. While unset, the model moves the entry itself.
    using MoveHandler = std::function<void(int from, int to)>;
    void setMoveHandler(MoveHandler move) { m_move = std::move(move); }

    TParseList* list() const { return m_list; }

signals:
    // A drop placed the dragged entry at row.
    void entryDropped(int row);

private:
    // The dragged entry goes immediately before the entry under the pointer, or to the end.
    bool acceptsDrop(const QMimeData* data, const QModelIndex& target) const override;
    bool dropOnto(const QMimeData* data, const QModelIndex& target) override;

    // VarListObserver: every change of the engine's list reaches the views through these.
    void BeforeInsert(int position) override;
    void AfterInsert(int position) override;
    void BeforeRemove(int position) override;
    void AfterRemove(int position) override;
    void BeforeMove(int from, int to) override;
    void AfterMove(int from, int to) override;
    void EntryChanged(int position) override;
    void BeforeClear() override;
    void AfterClear() override;
    void ListDestroyed() override;

    int decodeDragged(const QMimeData* data) const;
    bool presenting() const { return m_list != nullptr && followingSteps(); }

    TParseList* m_list;
    std::function<void()> m_markModified;
    MoveHandler m_move;
};
