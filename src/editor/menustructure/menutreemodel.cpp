// The Qt model over the engine's menu tree. Nothing is copied: every index points at its MenuItem,
// and row counts and positions come from the tree itself, so a tree of any size opens at once.
#include "menutreemodel.h"

#include "cp1252validator.h"

#include <QBrush>
#include <QColor>
#include <QMimeData>

#include <algorithm>
#include <unordered_set>

#include <utility>
#include <vector>

const QString MenuTreeModel::kMimeType = QStringLiteral("application/x-pavonet-menu-item");

MenuTreeModel::MenuTreeModel(MenuTree& tree, std::function<void()> markModified, QObject* parent)
    : ObservingModel(kMimeType, parent)
    , m_tree(&tree)
    , m_markModified(std::move(markModified)) {
    m_tree->AddObserver(this);
}

MenuTreeModel::~MenuTreeModel() {
    if (m_tree != nullptr) {
        m_tree->RemoveObserver(this);
    }
}

MenuItem* MenuTreeModel::itemAt(const QModelIndex& index) const {
    // While the tree changes wholesale, indexes handed out before may point at items that are
    // gone: the model then presents nothing and never follows them.
    if (!presenting() || !index.isValid() || index.model() != this) {
        return nullptr;
    }
    return static_cast<MenuItem*>(index.internalPointer());
}

QModelIndex MenuTreeModel::indexOf(const MenuItem* item) const {
    if (item == nullptr || !presenting()) {
        return {};
    }
    // The root's position is 0: it is the one top-level row.
    return createIndex(item->Position(), 0, const_cast<MenuItem*>(item));
}

QModelIndex MenuTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (!presenting() || column != 0 || row < 0) {
        return {};
    }
    if (!parent.isValid()) {
        return row == 0 ? indexOf(&m_tree->Root()) : QModelIndex();
    }
    const MenuItem* parentItem = itemAt(parent);
    MenuItem* child = parentItem != nullptr ? parentItem->Child(row) : nullptr;
    return child != nullptr ? createIndex(row, 0, child) : QModelIndex();
}

QModelIndex MenuTreeModel::parent(const QModelIndex& child) const {
    const MenuItem* item = itemAt(child);
    return item != nullptr ? indexOf(item->Parent()) : QModelIndex();
}

int MenuTreeModel::rowCount(const QModelIndex& parent) const {
    if (!presenting()) {
        return 0;
    }
    if (!parent.isValid()) {
        return 1;
    }
    if (parent.column() != 0) {
        return 0;
    }
    const MenuItem* item = itemAt(parent);
    return item != nullptr ? item->ChildCount() : 0;
}

int MenuTreeModel::columnCount(const QModelIndex& /*parent*/) const {
    return 1;
}

bool MenuTreeModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant MenuTreeModel::data(const QModelIndex& index, int role) const {
    const MenuItem* item = itemAt(index);
    if (item == nullptr) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return qStringFromCp1252(item->Caption());
    }
    if (role == Qt::BackgroundRole && !m_highlight.isEmpty() && !item->IsRoot() &&
        matchesFind(*item, m_highlight)) {
        // The colour of a text marker: the matches stand out and the selection still shows.
        return QBrush(QColor(255, 236, 139));
    }
    if (role == Qt::AccessibleDescriptionRole) {
        // A screen reader hears how deep the item lies; Qt's tree tells only whether it is open.
        return item->IsRoot() ? tr("Dokument") : tr("Ebene %1").arg(menuLevel(*item));
    }
    return {};
}

bool MenuTreeModel::matchesFind(const MenuItem& item, const QString& text) {
    if (qStringFromCp1252(item.Caption()).contains(text, Qt::CaseInsensitive)) {
        return true;
    }
    const TMTItem* record = item.Data();
    return record != nullptr && qStringFromCp1252(record->Link).contains(text, Qt::CaseInsensitive);
}

void MenuTreeModel::setHighlight(const QString& text) {
    m_highlight = text;
}

int MenuTreeModel::menuLevel(const MenuItem& item) {
    int level = 0;
    for (const MenuItem* above = &item; !above->IsRoot(); above = above->Parent()) {
        ++level;
    }
    return level;
}

bool MenuTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    MenuItem* item = itemAt(index);
    if (item == nullptr || item->IsRoot() || role != Qt::EditRole) {
        return false;
    }
    std::optional<std::string> caption = cp1252FromQString(value.toString());
    if (!caption) {
        return false;
    }
    if (m_rename) {
        m_rename(*item, std::move(*caption));
        return true;
    }
    m_tree->SetCaption(*item, std::move(*caption));
    if (m_markModified) {
        m_markModified();
    }
    return true;
}

Qt::ItemFlags MenuTreeModel::flags(const QModelIndex& index) const {
    const MenuItem* item = itemAt(index);
    if (item == nullptr) {
        return Qt::ItemIsDropEnabled; // empty space below the items
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (!item->IsRoot()) {
        flags |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    }
    return flags;
}

std::vector<MenuItem*> MenuTreeModel::outermostInMenuOrder(const std::vector<MenuItem*>& items) {
    const std::unordered_set<const MenuItem*> chosen(items.begin(), items.end());
    std::vector<std::pair<std::vector<int>, MenuItem*>> placed;
    for (MenuItem* item : items) {
        if (item == nullptr || item->IsRoot()) {
            continue;
        }
        std::vector<int> path;
        bool inside = false;
        for (const MenuItem* above = item; !above->IsRoot(); above = above->Parent()) {
            if (above != item && chosen.count(above) != 0) {
                inside = true;
                break;
            }
            path.push_back(above->Position());
        }
        if (!inside) {
            placed.emplace_back(std::vector<int>(path.rbegin(), path.rend()), item);
        }
    }
    // The paths of distinct items differ, so the order is total; the same item twice stays once.
    std::sort(placed.begin(), placed.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    placed.erase(std::unique(placed.begin(), placed.end(),
                             [](const auto& left, const auto& right) { return left.second == right.second; }),
                 placed.end());
    std::vector<MenuItem*> ordered;
    ordered.reserve(placed.size());
    for (const auto& [path, item] : placed) {
        ordered.push_back(item);
    }
    return ordered;
}

QMimeData* MenuTreeModel::mimeData(const QModelIndexList& indexes) const {
    std::vector<MenuItem*> items;
    for (const QModelIndex& index : indexes) {
        items.push_back(itemAt(index));
    }
    const std::vector<MenuItem*> dragged = outermostInMenuOrder(items);
    if (dragged.empty()) {
        return nullptr;
    }
    // Each path lists the positions from the top menu down to the item.
    std::vector<std::vector<int>> paths;
    for (const MenuItem* item : dragged) {
        std::vector<int> positions;
        for (; !item->IsRoot(); item = item->Parent()) {
            positions.push_back(item->Position());
        }
        paths.emplace_back(positions.rbegin(), positions.rend());
    }
    return dragDataOfSeveral(paths);
}

MenuItem* MenuTreeModel::itemAtPath(const std::vector<int>& path) const {
    MenuItem* item = &m_tree->Root();
    for (const int position : path) {
        item = item->Child(position);
        if (item == nullptr) {
            return nullptr;
        }
    }
    return item;
}

MenuItem* MenuTreeModel::decodeDragged(const QMimeData* data) const {
    const std::optional<std::vector<int>> path = presenting() ? draggedPath(data) : std::nullopt;
    return path ? itemAtPath(*path) : nullptr;
}

std::vector<MenuItem*> MenuTreeModel::decodeDraggedItems(const QMimeData* data) const {
    const auto paths = presenting() ? draggedPaths(data) : std::nullopt;
    std::vector<MenuItem*> items;
    if (!paths) {
        return items;
    }
    for (const std::vector<int>& path : *paths) {
        MenuItem* item = itemAtPath(path);
        if (item == nullptr) {
            return {};
        }
        items.push_back(item);
    }
    return outermostInMenuOrder(items);
}

bool MenuTreeModel::planDrop(MenuItem* dragged, MenuItem* target, DropPlan& plan) const {
    plan = DropPlan{};
    if (!presenting() || dragged == nullptr || dragged->IsRoot()) {
        return false; // the root is never dragged
    }
    if (target == dragged) {
        return true; // accepted; nothing changes
    }
    MenuItem& parent = *dragged->Parent();
    if (m_dragMode == DragMode::Move) {
        if (target == nullptr) {
            plan.toParent = &m_tree->Root();
        } else if (dragged->IsAncestorOf(target)) {
            return false; // into its own subtree
        } else {
            plan.toParent = target;
        }
        plan.toPosition = plan.toParent->ChildCount();
        return true;
    }
    if (target == nullptr) {
        plan.toParent = &parent;
        plan.toPosition = parent.ChildCount();
        return true;
    }
    if (target->Parent() != &parent) {
        return false; // sorting stays on one level
    }
    plan.toParent = &parent;
    plan.toPosition = target->Position();
    return true;
}

bool MenuTreeModel::acceptsDrop(const QMimeData* data, const QModelIndex& target) const {
    // Several items are dropped only where each of them may go.
    const std::vector<MenuItem*> dragged = decodeDraggedItems(data);
    DropPlan plan;
    return !dragged.empty() && std::all_of(dragged.begin(), dragged.end(), [&](MenuItem* item) {
        return planDrop(item, itemAt(target), plan);
    });
}

bool MenuTreeModel::dropOnto(const QMimeData* data, const QModelIndex& target) {
    const std::vector<MenuItem*> dragged = decodeDraggedItems(data);
    if (dragged.size() > 1) {
        return dropSeveral(dragged, itemAt(target));
    }
    DropPlan plan;
    if (dragged.empty() || !planDrop(dragged.front(), itemAt(target), plan)) {
        return false;
    }
    MenuItem& item = *dragged.front();
    // The engine refuses a move that would change nothing (an item dropped where it already is).
    if (plan.toParent == nullptr) {
        return true;
    }
    if (m_move) {
        if (m_move(item, *plan.toParent, plan.toPosition)) {
            emit itemMoved(indexOf(&item));
        }
        return true;
    }
    if (m_tree->Move(item, *plan.toParent, plan.toPosition)) {
        if (m_markModified) {
            m_markModified();
        }
        emit itemMoved(indexOf(&item));
    }
    return true;
}

bool MenuTreeModel::dropSeveral(const std::vector<MenuItem*>& dragged, MenuItem* target) {
    DropPlan plan;
    for (MenuItem* item : dragged) {
        if (!planDrop(item, target, plan)) {
            return false; // one that may not go there keeps all of them where they are
        }
    }
    if (m_moveGroup) {
        if (m_moveGroup(dragged, target)) {
            emit itemsMoved(dragged);
        }
        return true;
    }
    // One after the other in the menu's order, each planned where the one before left the tree,
    // so that they arrive in the order they stood in.
    bool moved = false;
    for (MenuItem* item : dragged) {
        if (planDrop(item, target, plan) && plan.toParent != nullptr && !isMoveInPlace(*item, plan)) {
            moved = m_tree->Move(*item, *plan.toParent, plan.toPosition) || moved;
        }
    }
    if (moved) {
        if (m_markModified) {
            m_markModified();
        }
        emit itemsMoved(dragged);
    }
    return true;
}

bool MenuTreeModel::isMoveInPlace(const MenuItem& item, const DropPlan& plan) {
    return item.Parent() == plan.toParent &&
           (plan.toPosition == item.Position() || plan.toPosition == item.Position() + 1);
}

void MenuTreeModel::BeforeInsert(MenuItem& parent, int position) {
    beginInsertStep(indexOf(&parent), position, position);
}

void MenuTreeModel::AfterInsert(MenuItem& /*parent*/, int /*position*/) {
    endInsertStep();
}

void MenuTreeModel::BeforeRemove(MenuItem& parent, int first, int last) {
    beginRemoveStep(indexOf(&parent), first, last);
}

void MenuTreeModel::AfterRemove(MenuItem& /*parent*/, int /*first*/, int /*last*/) {
    endRemoveStep();
}

void MenuTreeModel::BeforeMove(MenuItem& fromParent, int fromPosition, MenuItem& toParent, int toPosition) {
    beginMoveStep(indexOf(&fromParent), fromPosition, indexOf(&toParent), toPosition);
}

void MenuTreeModel::AfterMove(MenuItem& /*fromParent*/, int /*fromPosition*/, MenuItem& /*toParent*/,
                              int /*toPosition*/) {
    endMoveStep();
}

void MenuTreeModel::AfterCaptionChange(MenuItem& item) {
    if (!followingSteps()) {
        return;
    }
    const QModelIndex changed = indexOf(&item);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void MenuTreeModel::TreeDestroyed() {
    sourceDestroyed([this] { m_tree = nullptr; });
}
