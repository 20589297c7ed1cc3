// The find bar of the page "Menüstruktur": finds menu items whose caption or link contains the
// typed text (letter case aside), forward or backward from the selected item and round the end of
// the menu, and selects and reveals each one found.
#pragma once

#include <QString>
#include <QWidget>

class MenuItem;
class MenuTree;
class MenuTreeModel;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeView;

class MenuFindBar : public QWidget {
    Q_OBJECT
public:
    MenuFindBar(MenuTreeModel& model, QTreeView& view, QWidget* parent = nullptr);

    // Shows the bar with its text selected and the keyboard in it (Ctrl+F).
    void openBar();
    // Selects the next (or previous) matching item; false, and a note in the bar, when none is.
    bool findNext();
    bool findPrevious();

    // The menu item after (or before) from whose caption or link contains text, in the menu's
    // order (pre-order) and round its end; from itself is found last, the root never. Null without
    // one, or for an empty text. from null (or the root) starts before the first item.
    static const MenuItem* nextMatch(const MenuTree& tree, const MenuItem* from, const QString& text,
                                     bool forward);

    QLineEdit* textField() const { return m_text; }
    QString resultText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool find(bool forward);
    void closeBar();

    MenuTreeModel& m_model;
    QTreeView& m_view;
    QLineEdit* m_text;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_close;
    QLabel* m_result;
};
