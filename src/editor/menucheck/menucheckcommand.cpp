// The command "Menü prüfen" and the findings shown after "Quellcode erstellen".
#include "menucheckcommand.h"

#include "menucheck.h"
#include "menucheckicon.h"
#include "menucheckreport.h"
#include "userdialogs.h"

#include <QAction>
#include <QKeySequence>

#include <QWidget>
#include <utility>

// Offers the menu check as an action and shows its findings in two ways. On request, the chosen
// set is read and even an empty result is reported; after a generation, the set already loaded is
// used and an empty result stays silent. The document is fetched through the callback at each
// check, never in the constructor.
MenuCheckCommand::MenuCheckCommand(DocumentAccess document, UserDialogs& dialogs, QWidget* window)
    : QObject(window)
    , m_document(std::move(document))
    , m_dialogs(dialogs)
    , m_window(window)
    , m_action(new QAction(menuCheckIcon(), tr("Menü prüfen"), this)) {
    m_action->setObjectName(QStringLiteral("TBMenuCheck"));
    m_action->setToolTip(tr("Menü vor dem Veröffentlichen prüfen"));
    m_action->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    connect(m_action, &QAction::triggered, this, &MenuCheckCommand::checkOnRequest);
}

void MenuCheckCommand::checkOnRequest() {
    // Without a result nothing is shown here; an empty list is still a result.
    if (const auto findings = CheckMenuWithChosenSet(m_document())) {
        m_dialogs.showMessage(m_window, menuCheckReport(*findings));
    }
}

void MenuCheckCommand::showAfterGeneration() {
    const ThwHTML& document = m_document();
    const std::vector<MenuFinding> findings = CheckMenu(document, LoadedSetOf(document));
    if (!findings.empty()) {
        m_dialogs.showMessage(m_window, menuCheckReport(findings));
    }
}
