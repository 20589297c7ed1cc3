// The tree view under the layout inspector: it lets the inspector paint every row, asks it before
// the selected row changes and before a group opens or closes, and keeps the selection on the
// current row.
#include "oictreeview.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>

InspectorSelectionModel::InspectorSelectionModel(QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent) {}

void InspectorSelectionModel::setCurrentIndex(const QModelIndex& index,
                                              QItemSelectionModel::SelectionFlags command) {
    const QModelIndex current = currentIndex();
    if (!index.isValid()) {
        // Only Qt itself clears the current row (when the model goes); the view never may.
        QItemSelectionModel::setCurrentIndex(index, command);
        return;
    }
    const QModelIndex row = index.siblingAtColumn(0);
    if (row != current.siblingAtColumn(0) && m_onChanging && !m_onChanging(row)) {
        return;
    }
    QItemSelectionModel::setCurrentIndex(row,
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void InspectorSelectionModel::select(const QItemSelection& selection,
                                     QItemSelectionModel::SelectionFlags command) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        QItemSelectionModel::select(selection, command);
        return;
    }
    // Whatever the view asks for, only the current row is ever selected. A selection that Qt
    // computes from a pointer rectangle, a refused row or an attempt to clear it all end here.
    QItemSelectionModel::select(QItemSelection(current, current),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

InspectorTreeView::InspectorTreeView(QWidget* parent)
    : QTreeView(parent) {
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    setRootIsDecorated(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Groups open and close only through requestToggle: neither keys nor clicks of the tree's own.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setAnimated(false);
    setAllColumnsShowFocus(true);
}

InspectorTreeView::~InspectorTreeView() = default;

void InspectorTreeView::setModel(QAbstractItemModel* model) {
    QTreeView::setModel(model);
    // The view made a selection model of its own for the new model; ours replaces it, and a
    // replaced selection model is the view's to delete.
    QItemSelectionModel* made = selectionModel();
    InspectorSelectionModel* previous = m_selection;
    m_selection = new InspectorSelectionModel(model, this);
    setSelectionModel(m_selection);
    for (QItemSelectionModel* replaced : {made, static_cast<QItemSelectionModel*>(previous)}) {
        if (replaced != nullptr && replaced != m_selection) {
            replaced->deleteLater();
        }
    }
}

bool InspectorTreeView::requestToggle(const QModelIndex& index, bool expand) {
    if (!index.isValid() || isExpanded(index) == expand) {
        return false;
    }
    if (m_onToggleRequest && !m_onToggleRequest(index, expand)) {
        return false;
    }
    setExpanded(index, expand);
    return true;
}

QRect InspectorTreeView::rowRect(const QModelIndex& index) const {
    const QRect cell = visualRect(index);
    if (!cell.isValid()) {
        return {};
    }
    return QRect(0, cell.top(), viewport()->width(), cell.height());
}

void InspectorTreeView::paintEvent(QPaintEvent* event) {
    if (m_onBeforePaint) {
        m_onBeforePaint();
    }
    QTreeView::paintEvent(event);
}

void InspectorTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    if (!m_onDrawRow) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    const QRect row(0, option.rect.top(), viewport()->width(), option.rect.height());
    painter->save();
    m_onDrawRow(*painter, row, index, index.siblingAtColumn(0) == currentIndex().siblingAtColumn(0));
    painter->restore();
}

void InspectorTreeView::focusInEvent(QFocusEvent* event) {
    if (!currentIndex().isValid()) {
        // Qt's item view makes its first row current when it gets the focus, which here would
        // select it: nothing is selected until the user chooses a row.
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
        return;
    }
    QTreeView::focusInEvent(event);
}

void InspectorTreeView::drawBranches(QPainter* /*painter*/, const QRect& /*rect*/,
                                     const QModelIndex& /*index*/) const {
    // The inspector draws its own plus and minus boxes.
}

void InspectorTreeView::scrollContentsBy(int dx, int dy) {
    QTreeView::scrollContentsBy(dx, dy);
    if (m_onGeometryChanged) {
        m_onGeometryChanged();
    }
}

void InspectorTreeView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    if (m_onGeometryChanged) {
        m_onGeometryChanged();
    }
}

void InspectorTreeView::keyboardSearch(const QString& /*search*/) {
    // Typing letters does not jump between rows: the value edit takes the typing.
}
