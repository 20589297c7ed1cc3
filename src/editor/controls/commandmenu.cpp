// The popup menu of a page's list, with the entries that need a selected entry.
#include "commandmenu.h"

#include <utility>

CommandMenu::CommandMenu(const QString& objectName, QWidget* parent)
    : QMenu(parent) {
    setObjectName(objectName);
}

QAction* CommandMenu::addCommand(const QString& text, const QString& name, std::function<void()> run,
                                 bool onSelected) {
    QAction* action = addAction(text, this, std::move(run));
    action->setObjectName(name);
    if (onSelected) {
        m_onSelected.push_back(action);
    }
    return action;
}

void CommandMenu::enableFor(bool selected) {
    for (QAction* action : m_onSelected) {
        action->setEnabled(selected);
    }
}
