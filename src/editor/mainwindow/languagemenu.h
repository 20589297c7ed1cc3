// The menu in which the user chooses the language of the program's texts.
#pragma once

#include <QMenu>

class QStatusBar;

// "Systemsprache", "Deutsch" and "English", one of them checked: the stored choice. Choosing one
// stores it with the window settings and says in the status bar that it shows from the next
// start; the texts of a running program stay as they are.
class LanguageMenu : public QMenu {
    Q_OBJECT
public:
    LanguageMenu(QStatusBar* statusBar, QWidget* parent);

private:
    QStatusBar* m_statusBar;
};
