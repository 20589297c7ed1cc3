// Drags that move through the model and never remove or clear anything afterwards.
#include "moveonlytreeview.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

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

QPoint MoveOnlyTreeView::pointOnRowItem(QPoint point) const {
    QModelIndex index = indexAt(point);
    if (!index.isValid()) {
        // Right of the last column the row is found through its last pixel.
        const int columnsEnd = header()->length() - header()->offset() - 1;
        if (columnsEnd < 0 || point.x() <= columnsEnd) {
            return point; // below the last row
        }
        index = indexAt(QPoint(columnsEnd, point.y()));
        if (!index.isValid()) {
            return point;
        }
    }
    const QRect rect = visualRect(index);
    if (rect.isEmpty() || rect.contains(point)) {
        return point;
    }
    return {std::clamp(point.x(), rect.left(), rect.right()),
            std::clamp(point.y(), rect.top(), rect.bottom())};
}

namespace {

// Hands event to handle as if it had happened at onItem, and its outcome back.
template <typename DropEvent, typename Handler>
void handleAt(DropEvent* event, QPoint onItem, Handler handle) {
    if (onItem == event->position().toPoint()) {
        handle(event);
        return;
    }
    DropEvent moved(onItem, event->possibleActions(), event->mimeData(), event->buttons(),
                    event->modifiers());
    moved.setDropAction(event->dropAction());
    handle(&moved);
    event->setDropAction(moved.dropAction());
    event->setAccepted(moved.isAccepted());
}

} // namespace

void MoveOnlyTreeView::dragMoveEvent(QDragMoveEvent* event) {
    handleAt(event, pointOnRowItem(event->position().toPoint()),
             [this](QDragMoveEvent* onItem) { QTreeView::dragMoveEvent(onItem); });
}

void MoveOnlyTreeView::dropEvent(QDropEvent* event) {
    handleAt(event, pointOnRowItem(event->position().toPoint()),
             [this](QDropEvent* onItem) { QTreeView::dropEvent(onItem); });
}

void MoveOnlyTreeView::keyPressEvent(QKeyEvent* event) {
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (shiftF10 || (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)) {
        requestKeyboardContextMenu();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void MoveOnlyTreeView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard && contextMenuPolicy() == Qt::CustomContextMenu) {
        // The pointer may be anywhere; the menu belongs to the current item.
        requestKeyboardContextMenu();
        event->accept();
        return;
    }
    QTreeView::contextMenuEvent(event);
}

void MoveOnlyTreeView::requestKeyboardContextMenu() {
    if (contextMenuPolicy() != Qt::CustomContextMenu) {
        return;
    }
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        scrollTo(current);
    }
    const QRect rect = current.isValid() ? visualRect(current) : QRect();
    // Without a current item the menu opens at the top left, as a right click there would: on
    // the first row when there is one.
    const QPoint position = rect.isValid() ? QPoint(rect.left() + 4, rect.center().y()) : QPoint(0, 0);
    emit customContextMenuRequested(position);
}

QWidget* MoveOnlyTreeView::openEditor() const {
    return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

void MoveOnlyTreeView::closeOpenEditor(bool commit) {
    if (QWidget* editor = openEditor()) {
        if (commit) {
            commitData(editor);
        }
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void MoveOnlyTreeView::showSelectionWithoutFocus() {
    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    }
    setPalette(colours);
}
