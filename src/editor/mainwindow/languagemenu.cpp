// The menu in which the user chooses the language of the program's texts.
#include "languagemenu.h"

#include "languagechoice.h"

#include <QActionGroup>
#include <QStatusBar>

LanguageMenu::LanguageMenu(QStatusBar* statusBar, QWidget* parent)
    : QMenu(tr("Sprache"), parent)
    , m_statusBar(statusBar) {
    setObjectName(QStringLiteral("LanguageMenu"));
    QAction* note = addAction(tr("Sprache (gilt nach einem Neustart)"));
    note->setEnabled(false);
    auto* group = new QActionGroup(this);
    const LanguageChoice current = storedLanguageChoice();
    // The languages' own names, as a user who reads only one of them looks for it.
    const struct {
        LanguageChoice choice;
        QString text;
        const char* name;
    } entries[] = {{LanguageChoice::System, tr("&Systemsprache"), "languageSystem"},
                   {LanguageChoice::German, QStringLiteral("&Deutsch"), "languageGerman"},
                   {LanguageChoice::English, QStringLiteral("&English"), "languageEnglish"}};
    for (const auto& entry : entries) {
        QAction* action = addAction(entry.text);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(true);
        action->setChecked(entry.choice == current);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice = entry.choice] {
            const bool saved = storeLanguageChoice(choice);
            if (m_statusBar != nullptr) {
                m_statusBar->showMessage(saved ? tr("Die Sprache wechselt beim nächsten Start des Programms.")
                                               : tr("Die Sprache konnte nicht gespeichert werden."));
            }
        });
    }
}
