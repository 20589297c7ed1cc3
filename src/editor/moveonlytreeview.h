// An item view (tree or report list) whose drags only ever move: the model's drop performs the
// move, and nothing is removed or cleared at the source afterwards.
#pragma once

#include <QTreeView>

class MoveOnlyTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit MoveOnlyTreeView(QWidget* parent = nullptr);

signals:
    // A drag of the selected item is about to start.
    void dragStarting();

protected:
    // Qt's own drag would, after a move, remove the selected rows (or, with drops onto items,
    // clear their data); the model's drop has already done the whole move.
    void startDrag(Qt::DropActions supportedActions) override;
};
