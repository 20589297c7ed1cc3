// The real UserDialogs: QMessageBox with German buttons, and Qt's own file dialogs (not the
// platform's, so that a save dialog's file-name field can follow a change of the file type).
#pragma once

#include "userdialogs.h"

#include <QStringList>

class QFileDialog;

class QtUserDialogs : public UserDialogs {
public:
    void showMessage(QWidget* parent, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& text) override;
    Answer askYesNoCancel(QWidget* parent, const QString& text) override;
    QString chooseOpenFile(QWidget* parent, const QString& title, const QString& folder,
                           const QString& filter) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) override;
    std::optional<SaveChoice> chooseSaveFile(QWidget* parent, const SaveRequest& request) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
};

// A filter ("text|patterns|..." or Qt's "text (patterns);;...") as QFileDialog name filters. Each
// text is shown as written: the patterns follow it in parentheses, which the dialogs hide. In the
// first form "*.*" is every file, with or without an extension.
QStringList nameFiltersFromFilter(const QString& filter);

// The extension of a file type with one plain "*.ext" pattern ("ext"), else "".
QString plainExtensionOfNameFilter(const QString& nameFilter);
