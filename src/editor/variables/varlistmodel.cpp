// The Qt model over the engine's variable list; the entries stay the engine's.
#include "varlistmodel.h"

#include "cp1252validator.h"

#include <QDataStream>
#include <QFont>
#include <QIODevice>
#include <QMimeData>
#include <QUuid>

#include <utility>

const QString VarListModel::kMimeType = QStringLiteral("application/x-pavonet-variable");

VarListModel::VarListModel(TParseList& list, std::function<void()> markModified, QObject* parent)
    : QAbstractTableModel(parent)
    , m_list(&list)
    , m_markModified(std::move(markModified))
    , m_token(QUuid::createUuid().toByteArray()) {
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
        return QStringLiteral("Variable");
    }
    if (section == ValueColumn) {
        return QStringLiteral("Wert");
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

QStringList VarListModel::mimeTypes() const {
    return {kMimeType};
}

QMimeData* VarListModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) {
        return nullptr;
    }
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    stream << m_token << static_cast<qint32>(indexes.first().row());
    auto* mime = new QMimeData;
    mime->setData(kMimeType, encoded);
    return mime;
}

int VarListModel::decodeDragged(const QMimeData* data) const {
    if (!presenting() || data == nullptr || !data->hasFormat(kMimeType)) {
        return -1;
    }
    QDataStream stream(data->data(kMimeType));
    QByteArray token;
    qint32 row = -1;
    stream >> token >> row;
    if (stream.status() != QDataStream::Ok || token != m_token || row < 0 || row >= m_list->Count()) {
        return -1;
    }
    return row;
}

Qt::DropActions VarListModel::supportedDragActions() const {
    return Qt::MoveAction;
}

Qt::DropActions VarListModel::supportedDropActions() const {
    return Qt::MoveAction;
}

bool VarListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int /*row*/, int /*column*/,
                                   const QModelIndex& /*parent*/) const {
    return action == Qt::MoveAction && decodeDragged(data) >= 0;
}

bool VarListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int /*row*/, int /*column*/,
                                const QModelIndex& parent) {
    const int from = decodeDragged(data);
    if (action != Qt::MoveAction || from < 0) {
        return false;
    }
    const int to = parent.isValid() ? parent.row() : m_list->Count();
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
    if (m_wholesaleDepth == 0) {
        beginInsertRows(QModelIndex(), position, position);
    }
}

void VarListModel::AfterInsert(int /*position*/) {
    if (m_wholesaleDepth == 0) {
        endInsertRows();
    }
}

void VarListModel::BeforeRemove(int position) {
    if (m_wholesaleDepth == 0) {
        beginRemoveRows(QModelIndex(), position, position);
    }
}

void VarListModel::AfterRemove(int /*position*/) {
    if (m_wholesaleDepth == 0) {
        endRemoveRows();
    }
}

void VarListModel::BeforeMove(int from, int to) {
    if (m_wholesaleDepth > 0) {
        return;
    }
    m_moveIsReset = !beginMoveRows(QModelIndex(), from, from, QModelIndex(), to);
    if (m_moveIsReset) {
        beginResetModel();
    }
}

void VarListModel::AfterMove(int /*from*/, int /*to*/) {
    if (m_wholesaleDepth > 0) {
        return;
    }
    if (m_moveIsReset) {
        endResetModel();
    } else {
        endMoveRows();
    }
}

void VarListModel::EntryChanged(int position) {
    if (m_wholesaleDepth == 0) {
        emit dataChanged(index(position, NameColumn), index(position, ValueColumn));
    }
}

void VarListModel::BeforeClear() {
    if (m_wholesaleDepth == 0) {
        beginResetModel();
    }
}

void VarListModel::AfterClear() {
    if (m_wholesaleDepth == 0) {
        endResetModel();
    }
}

void VarListModel::beginWholesaleChange() {
    if (m_wholesaleDepth++ == 0) {
        beginResetModel();
    }
}

void VarListModel::endWholesaleChange() {
    if (m_wholesaleDepth > 0 && --m_wholesaleDepth == 0) {
        endResetModel();
    }
}

void VarListModel::ListDestroyed() {
    if (m_wholesaleDepth == 0) {
        beginResetModel();
    }
    m_list = nullptr;
    if (m_wholesaleDepth == 0) {
        endResetModel();
    }
}
