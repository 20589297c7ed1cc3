// What the Qt models over the engine's lists share: they observe the engine and pass its single
// steps on to the views, except during a wholesale change (loading a project), around which the
// views are reset once; a move that Qt refuses resets the views instead. Their drags carry a path
// of row positions and the model's own token, so that a drag from another window is refused; drops
// are moves only.
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

template <typename Base>
class ObservingModel : public Base {
public:
    // A wholesale change of the engine's list: the views are reset once around it instead of
    // following each of its steps, and meanwhile the model presents nothing, so that a view
    // painting in between (under a message box) never reaches a removed entry. Calls nest; the
    // outermost pair counts.
    void beginWholesaleChange() {
        if (m_wholesaleDepth++ == 0) {
            this->beginResetModel();
        }
    }
    void endWholesaleChange() {
        if (m_wholesaleDepth > 0 && --m_wholesaleDepth == 0) {
            this->endResetModel();
        }
    }

    QStringList mimeTypes() const override { return {m_mimeType}; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    // target is the entry under the pointer (the view gives row and column -1 then), or invalid
    // over empty space; row and column are not used.
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int /*row*/, int /*column*/,
                         const QModelIndex& target) const override {
        return action == Qt::MoveAction && acceptsDrop(data, target);
    }
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int /*row*/, int /*column*/,
                      const QModelIndex& target) override {
        return action == Qt::MoveAction && dropOnto(data, target);
    }

protected:
    ObservingModel(QString mimeType, QObject* parent)
        : Base(parent)
        , m_mimeType(std::move(mimeType))
        , m_token(QUuid::createUuid().toByteArray()) {}

    // Whether the drag data may be dropped onto target, and the drop itself: false when refused.
    virtual bool acceptsDrop(const QMimeData* data, const QModelIndex& target) const = 0;
    virtual bool dropOnto(const QMimeData* data, const QModelIndex& target) = 0;

    // No wholesale change runs: the engine's single steps reach the views.
    bool followingSteps() const { return m_wholesaleDepth == 0; }

    // The engine's single steps, passed on unless a wholesale change runs.
    void beginInsertStep(const QModelIndex& parent, int first, int last) {
        if (followingSteps()) {
            this->beginInsertRows(parent, first, last);
        }
    }
    void endInsertStep() {
        if (followingSteps()) {
            this->endInsertRows();
        }
    }
    void beginRemoveStep(const QModelIndex& parent, int first, int last) {
        if (followingSteps()) {
            this->beginRemoveRows(parent, first, last);
        }
    }
    void endRemoveStep() {
        if (followingSteps()) {
            this->endRemoveRows();
        }
    }
    // The engine refuses the moves Qt refuses (onto itself, into its own subtree); should the two
    // ever disagree, the views are reset instead of being told something Qt cannot follow.
    void beginMoveStep(const QModelIndex& fromParent, int from, const QModelIndex& toParent, int to) {
        if (!followingSteps()) {
            return;
        }
        m_moveIsReset = !this->beginMoveRows(fromParent, from, from, toParent, to);
        if (m_moveIsReset) {
            this->beginResetModel();
        }
    }
    void endMoveStep() {
        if (!followingSteps()) {
            return;
        }
        if (m_moveIsReset) {
            this->endResetModel();
        } else {
            this->endMoveRows();
        }
    }
    void beginResetStep() {
        if (followingSteps()) {
            this->beginResetModel();
        }
    }
    void endResetStep() {
        if (followingSteps()) {
            this->endResetModel();
        }
    }
    // The engine's list goes: forget (which drops the model's pointer to it) runs inside a reset.
    template <typename Forget>
    void sourceDestroyed(Forget forget) {
        beginResetStep();
        forget();
        endResetStep();
    }

    // A drag of the entry at path (its row positions from the top level down).
    QMimeData* dragData(const std::vector<int>& path) const {
        QByteArray encoded;
        QDataStream stream(&encoded, QIODevice::WriteOnly);
        stream << m_token << static_cast<qint32>(path.size());
        for (int position : path) {
            stream << static_cast<qint32>(position);
        }
        auto* mime = new QMimeData;
        mime->setData(m_mimeType, encoded);
        return mime;
    }
    // A drag of several entries: the first path as dragData writes it, the others after it.
    QMimeData* dragDataOfSeveral(const std::vector<std::vector<int>>& paths) const {
        QByteArray encoded;
        QDataStream stream(&encoded, QIODevice::WriteOnly);
        stream << m_token;
        for (const std::vector<int>& path : paths) {
            stream << static_cast<qint32>(path.size());
            for (int position : path) {
                stream << static_cast<qint32>(position);
            }
        }
        auto* mime = new QMimeData;
        mime->setData(m_mimeType, encoded);
        return mime;
    }
    // The path a drag of this model carries (the first one of several); nothing for any other
    // data, or a path that is empty.
    std::optional<std::vector<int>> draggedPath(const QMimeData* data) const {
        std::optional<std::vector<std::vector<int>>> paths = draggedPaths(data);
        if (!paths) {
            return std::nullopt;
        }
        return std::move(paths->front());
    }
    // Every path a drag of this model carries, at least one; nothing for any other data, or when
    // one of them is empty or cut short.
    std::optional<std::vector<std::vector<int>>> draggedPaths(const QMimeData* data) const {
        if (data == nullptr || !data->hasFormat(m_mimeType)) {
            return std::nullopt;
        }
        QDataStream stream(data->data(m_mimeType));
        QByteArray token;
        stream >> token;
        if (stream.status() != QDataStream::Ok || token != m_token) {
            return std::nullopt;
        }
        std::vector<std::vector<int>> paths;
        do {
            qint32 depth = 0;
            stream >> depth;
            if (stream.status() != QDataStream::Ok || depth <= 0) {
                return std::nullopt;
            }
            std::vector<int> path;
            for (qint32 level = 0; level < depth; ++level) {
                qint32 position = -1;
                stream >> position;
                if (stream.status() != QDataStream::Ok) {
                    return std::nullopt;
                }
                path.push_back(position);
            }
            paths.push_back(std::move(path));
        } while (!stream.atEnd());
        return paths;
    }

private:
    QString m_mimeType;
    // Tells this model's drags from those of another window or program.
    QByteArray m_token;
    // Above 0 while a wholesale change runs: the engine's single steps are not passed on.
    int m_wholesaleDepth = 0;
    bool m_moveIsReset = false;
};
