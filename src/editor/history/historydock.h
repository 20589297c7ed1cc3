// "Verlauf": the document's undo steps as a list (Qt's QUndoView over the history's one stack) in
// a dock; choosing a row goes back or forward to the state after that step.
#pragma once

#include <QDockWidget>

#include <functional>

class DocumentHistory;
class QUndoView;

class HistoryDock : public QDockWidget {
    Q_OBJECT
public:
    // beforeMove: runs before a row is chosen with the mouse or the keyboard (values typed and not
    // yet stored become steps first, so that nothing typed is lost); false keeps the row.
    HistoryDock(DocumentHistory& history, std::function<bool()> beforeMove, QWidget* parent = nullptr);

    QUndoView* view() const { return m_view; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_beforeMove;
    QUndoView* m_view;
};

// Puts the dock's title bar buttons (float, close) into the Tab chain, where Space presses them;
// Qt leaves them to the mouse.
void putDockButtonsInTabChain(QDockWidget& dock);
