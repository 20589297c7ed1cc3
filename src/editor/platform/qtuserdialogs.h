// The real UserDialogs: QMessageBox with German buttons, and Qt's own file dialogs (not the
// platform's, so that a save dialog's file-name field can follow a change of the file type).
#pragma once

#include "userdialogs.h"

#include <QStringList>

class QFileDialog;

class QtUserDialogs : public UserDialogs {
public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& text) override;
    QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& folder,
                           const QString& filter) override;
    std::optional<SaveChoice> ChooseSaveFile(QWidget* parent, const SaveRequest& request) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
};

// A filter ("text|patterns|..." or Qt's "text (patterns);;...") as QFileDialog name filters. Each
// text is shown as written: the patterns follow it in parentheses, which the dialogs hide. In the
// first form "*.*" is every file, with or without an extension.
QStringList NameFiltersFromFilter(const QString& filter);

// The extension of a file type with one plain "*.ext" pattern ("ext"), else "".
QString PlainExtensionOfNameFilter(const QString& nameFilter);

// Loads Qt's own German texts (standard buttons, file dialogs) when they are installed.
void InstallQtGermanTranslation();
