// The Qt model over the engine's variable list; the entries stay the engine's.
#include "varlistmodel.h"

#include "cp1252validator.h"

#include <QFont>
#include <QMimeData>

#include <utility>

const QString VarListModel::kMimeType = QStringLiteral("application/x-pavonet-variable");

VarListModel::VarListModel(TParseList& list, std::function<void()> markModified, QObject* parent)
    : ObservingModel(kMimeType, parent)
    , m_list(&list)
    , m_markModified(std::move(markModified)) {
    m_list->AddObserver(this);
}

VarListModel::~VarListModel() {
    if (m_list != nullptr) {
        m_list->RemoveObserver(this);
    }
}

int VarListModel::rowCount(const QModelIndex& parent) const {
    return (!presenting() || parent.isValid()) ? 0 : m_list->Count();
}

int VarListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant VarListModel::data(const QModelIndex& index, int role) const {
    if (!presenting() || !index.isValid() || index.row() >= m_list->Count()) {
        return {};
    }
    const VarEntry& entry = m_list->Entry(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == NameColumn ? qStringFromCp1252(entry.Name)
                                            : qStringFromCp1252(m_list->DisplayText(index.row()));
    case Qt::FontRole:
        if (index.column() == NameColumn && entry.Data.Declared) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant VarListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    if (section == NameColumn) {
        return tr("Variable");
    }
    if (section == ValueColumn) {
        return tr("Wert");
    }
    return {};
}

Qt::ItemFlags VarListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::ItemIsDropEnabled; // below the last row
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
           Qt::ItemNeverHasChildren;
}

QMimeData* VarListModel::mimeData(const QModelIndexList& indexes) const {
    return indexes.isEmpty() ? nullptr : dragData({indexes.first().row()});
}

int VarListModel::decodeDragged(const QMimeData* data) const {
    const std::optional<std::vector<int>> path = presenting() ? draggedPath(data) : std::nullopt;
    if (!path || path->size() != 1 || path->front() < 0 || path->front() >= m_list->Count()) {
        return -1;
    }
    return path->front();
}

bool VarListModel::acceptsDrop(const QMimeData* data, const QModelIndex& /*target*/) const {
    return decodeDragged(data) >= 0;
}

bool VarListModel::dropOnto(const QMimeData* data, const QModelIndex& target) {
    const int from = decodeDragged(data);
    if (from < 0) {
        return false;
    }
    const int to = target.isValid() ? target.row() : m_list->Count();
    const int landed = to > from ? to - 1 : to;
    if (m_move) {
        m_move(from, to);
    } else {
        // Moving onto itself or before its own successor changes nothing in the engine.
        m_list->Move(from, to);
        if (m_markModified) {
            m_markModified();
        }
    }
    emit entryDropped(landed);
    return true;
}

void VarListModel::BeforeInsert(int position) {
    beginInsertStep(QModelIndex(), position, position);
}

void VarListModel::AfterInsert(int /*position*/) {
    endInsertStep();
}

void VarListModel::BeforeRemove(int position) {
    beginRemoveStep(QModelIndex(), position, position);
}

void VarListModel::AfterRemove(int /*position*/) {
    endRemoveStep();
}

void VarListModel::BeforeMove(int from, int to) {
    beginMoveStep(QModelIndex(), from, QModelIndex(), to);
}

void VarListModel::AfterMove(int /*from*/, int /*to*/) {
    endMoveStep();
}

void VarListModel::EntryChanged(int position) {
    if (followingSteps()) {
        emit dataChanged(index(position, NameColumn), index(position, ValueColumn));
    }
}

void VarListModel::BeforeClear() {
    beginResetStep();
}

void VarListModel::AfterClear() {
    endResetStep();
}

void VarListModel::ListDestroyed() {
    sourceDestroyed([this] { m_list = nullptr; });
}
