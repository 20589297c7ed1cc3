// An item view (tree or report list) whose drags only ever move: the model's drop performs the
// move, and nothing is removed or cleared at the source afterwards. A drop lands on the item of
// the row under the pointer, wherever in the row the pointer is.
#pragma once

#include <QTreeView>

class MoveOnlyTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit MoveOnlyTreeView(QWidget* parent = nullptr);

    // The in-place editor of the current item while one is open, else null.
    QWidget* openEditor() const;
    // Closes that editor; with commit its text goes to the model first, as leaving it with the
    // focus would do.
    void closeOpenEditor(bool commit);
    // The selection stays as visible without the focus as with it.
    void showSelectionWithoutFocus();

signals:
    // A drag of the selected item is about to start.
    void dragStarting();

protected:
    // Qt's own drag would, after a move, remove the selected rows (or, with drops onto items,
    // clear their data); the model's drop has already done the whole move.
    void startDrag(Qt::DropActions supportedActions) override;
    // Qt takes the pointer left of a tree item's caption (its indentation) or right of the last
    // column for empty space, which would send a move to the end of the top menu or the list.
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Shift+F10 and the Menu key open the context menu at the current item, as a right click
    // there would; so does a context-menu request from the keyboard that the platform sends.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void requestKeyboardContextMenu();
    // point moved into the item of its row, so that Qt's drop handling finds that item there;
    // point itself when it is over an item already or over no row.
    QPoint pointOnRowItem(QPoint point) const;
};
