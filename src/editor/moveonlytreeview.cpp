// Drags that move through the model and never remove or clear anything afterwards.
#include "moveonlytreeview.h"

#include <QDrag>
#include <QMimeData>

MoveOnlyTreeView::MoveOnlyTreeView(QWidget* parent)
    : QTreeView(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // Drops land on the item under the pointer or on empty space, never between items.
    setDragDropOverwriteMode(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void MoveOnlyTreeView::startDrag(Qt::DropActions supportedActions) {
    if (model() == nullptr || selectionModel() == nullptr || !(supportedActions & Qt::MoveAction)) {
        return;
    }
    QModelIndexList dragged;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (model()->flags(index) & Qt::ItemIsDragEnabled) {
            dragged << index;
        }
    }
    if (dragged.isEmpty()) {
        return;
    }
    emit dragStarting();
    QMimeData* mime = model()->mimeData(dragged);
    if (mime == nullptr) {
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // The dragged row's own picture follows the pointer.
    const QRect rowRect = visualRect(dragged.first());
    if (rowRect.isValid()) {
        drag->setPixmap(viewport()->grab(rowRect));
        drag->setHotSpot(QPoint(0, rowRect.height() / 2));
    }
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}
