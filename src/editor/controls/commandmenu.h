// The popup menu of a page's list: named command entries, of which those that act on the selected
// entry are enabled only while there is one when the menu opens.
#pragma once

#include <QMenu>

#include <functional>
#include <vector>

class CommandMenu : public QMenu {
    Q_OBJECT
public:
    CommandMenu(const QString& objectName, QWidget* parent);

    // An entry with text (and its mnemonic), known to tests and to accessibility as name, that
    // runs run; onSelected: it acts on the selected entry and needs one.
    QAction* addCommand(const QString& text, const QString& name, std::function<void()> run,
                        bool onSelected = true);
    // The menu opens: the entries that act on the selected entry follow whether there is one.
    void enableFor(bool selected);

private:
    std::vector<QAction*> m_onSelected;
};
