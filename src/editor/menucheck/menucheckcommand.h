// The command "Menü prüfen" of the main window, and the findings shown after "Quellcode
// erstellen": the menu check's findings in a message through the user dialogs.
#pragma once

#include <QObject>

#include <functional>

class QAction;
class QWidget;
class ThwHTML;
class UserDialogs;

class MenuCheckCommand : public QObject {
    Q_OBJECT
public:
    // window owns the command and its messages. document gives the window's document, which may
    // be made after the command but lives as long as the window.
    using DocumentAccess = std::function<ThwHTML&()>;
    MenuCheckCommand(DocumentAccess document, UserDialogs& dialogs, QWidget* window);

    // "Menü prüfen" (object name "TBMenuCheck", Shift+F9), which runs checkOnRequest.
    QAction* action() const { return m_action; }

    // Reads the document's template set as generation does (a set that cannot be read is told
    // as generation tells it, and nothing else is shown), then shows the findings, or that there
    // are none.
    void checkOnRequest();
    // After a generation that read the set and wrote the menu: shows the findings, if there are
    // any, against the set that generation read.
    void showAfterGeneration();

private:
    DocumentAccess m_document;
    UserDialogs& m_dialogs;
    QWidget* m_window;
    QAction* m_action;
};
