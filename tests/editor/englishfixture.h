// Tests in English: a fixture wrapper that installs the program's English texts (German again
// after the test), the check that the texts a user reads hold no German, and an answer for a
// modal dialog.
#pragma once

#include "mainformfixture.h"
#include "programlanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>

#include <functional>

// Words that occur in the program's German texts and in no English one, and the letters only
// German writes.
inline const QRegularExpression& germanWords() {
    static const QRegularExpression words(QStringLiteral(
        "[äöüÄÖÜß]|\\b(und|oder|der|die|das|den|dem|des|ein|eine|einen|nicht|kein|keine|mit|von|für|aus|hier|"
        "Sie|wird|werden|soll|ist|Datei|Dateien|Dateiname|Dateiendung|Vorlage|Speichern|Neu|Beenden|"
        "Umbenennen|eigene|Variablen|Allgemein|Einstellungen|Suchen|Suche|Wert|Abbrechen|Zeile|Spalte|"
        "Sprache|Systemsprache|Quellcode|erstellen|anzeigen|Endung|Durchsuchen|Wiederherstellen|Leer|Fehler|"
        "Kopieren|Ausschneiden|Duplizieren|verschieben|sortieren|Treffer|gefunden|Unbenannt|Vorheriger|"
        "Beschriftung|Zwischenablage|Befund|Befunde|Unterpunkt|Unterpunkten|gelöscht|Strg|Umschalt|"
        "Programm|Versionskontrolle|Werkzeugleiste|Menüpunkt|Menüpunkte|Linkdatei|Ja|Nein)\\b"));
    return words;
}

// The texts among texts that hold German, each with where it was found.
inline QStringList germanAmong(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts) {
        if (germanWords().match(text).hasMatch()) {
            found << text;
        }
    }
    return found;
}

// What a user reads on top and on its visible children: the window title, labels, buttons, group
// boxes, column titles, tab titles, place holders, tool tips and accessible names, and the texts
// of every action and menu (recent files aside: they are the user's own paths).
inline QStringList shownTexts(QWidget& top) {
    QStringList texts{top.windowTitle()};
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(&top);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible()) {
            continue;
        }
        const QString where = widget->objectName() + QStringLiteral(": ");
        texts << where + widget->toolTip() << where + widget->accessibleName();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts << where + label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << where + button->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            texts << where + group->title();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            texts << where + edit->placeholderText();
        } else if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model()) {
            for (int section = 0; section < header->count(); ++section) {
                texts << where + header->model()->headerData(section, header->orientation()).toString();
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                texts << where + tabs->tabText(tab) << where + tabs->tabToolTip(tab);
            }
        }
    }
    QList<QAction*> actions = top.findChildren<QAction*>();
    for (QMenu* menu : top.findChildren<QMenu*>()) {
        texts << menu->objectName() + QStringLiteral(": ") + menu->title();
        actions += menu->actions();
    }
    for (QAction* action : actions) {
        if (action->objectName().startsWith(QLatin1String("TBMRUListItem"))) {
            continue;
        }
        const QString where = action->objectName() + QStringLiteral(": ");
        texts << where + action->text() << where + action->iconText() << where + action->toolTip();
    }
    return texts;
}

// A fixture Base whose tests run with the English texts installed, and German again after them.
template <typename Base>
class InEnglish : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        useLanguage(Language::English);
    }
    void TearDown() override {
        Base::TearDown();
        useLanguage(Language::German);
    }
};

// Answers the next modal dialog from the event loop once it is shown; gives up after a few
// seconds, so that a dialog that never opens fails its test instead of outliving it.
inline void whenModalShows(std::function<void(QWidget*)> answer, int attemptsLeft = 1000) {
    QTimer::singleShot(attemptsLeft == 1000 ? 0 : 5, [answer = std::move(answer), attemptsLeft] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            if (attemptsLeft > 0) {
                whenModalShows(answer, attemptsLeft - 1);
            }
            return;
        }
        answer(modal);
    });
}
