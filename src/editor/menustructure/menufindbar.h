// The find bar of the page "Menüstruktur": finds menu items whose caption or link contains the
// typed text (letter case aside), forward or backward from the selected item and round the end of
// the menu, and selects and reveals each one found; while text is typed every matching item is
// marked in the tree. Its second row, "Ersetzen", asks the page to replace the text in captions,
// links and targets.
#pragma once

#include "menureplace.h"

#include <QString>
#include <QWidget>

class MenuItem;
class MenuTree;
class MenuTreeModel;
class QCheckBox;
class QLabel;
class QPushButton;
class QLineEdit;
class QToolButton;
class QTreeView;

class MenuFindBar : public QWidget {
    Q_OBJECT
public:
    MenuFindBar(MenuTreeModel& model, QTreeView& view, QWidget* parent = nullptr);

    // Shows the bar with its text selected and the keyboard in it (Ctrl+F).
    void openBar();
    // Shows the bar with its replace row (Ctrl+H).
    void openReplace();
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
    // Says in the bar how many places a replace changed.
    void showResult(const QString& text);

    // What "Alle ersetzen" replaces, by what, how, and where.
    QString findText() const;
    QString replacementText() const;
    ReplaceOptions replaceOptions() const;
    bool selectionOnly() const;

signals:
    // "Alle ersetzen" (or Return in the replacement field).
    void replaceRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool find(bool forward);
    void closeBar();
    QWidget* buildReplaceRow();
    // Every item that matches the typed text is marked in the tree.
    void highlightMatches();

    MenuTreeModel& m_model;
    QTreeView& m_view;
    QLineEdit* m_text;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_close;
    QLabel* m_result;
    QToolButton* m_replaceToggle;
    QWidget* m_replaceRow = nullptr;
    QLineEdit* m_replacement = nullptr;
    QCheckBox* m_wholeWords = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QCheckBox* m_selectionOnly = nullptr;
    QPushButton* m_replaceAll = nullptr;
};
