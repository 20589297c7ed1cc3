// Every message, question and file or colour dialog of the editor goes through this interface,
// so that tests can answer them; QtUserDialogs is the real one.
#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

class UserDialogs {
public:
    enum class Answer { Yes, No, Cancel };

    // A save dialog. Filters are written either as "text|patterns|text|patterns" (patterns
    // separated by ";", the text shown as written) or in Qt's "text (patterns);;..." form.
    struct SaveRequest {
        QString title;
        // The preset file name; it may carry a folder, which then is the initial folder.
        QString fileName;
        // The initial folder when fileName names none ("" lets the dialog choose).
        QString folder;
        QString filter;
        // The preselected file type, counted from 1 (the position in filter).
        int fileType = 1;
        // Added, after a ".", to a name typed without extension (without the dot; "" for none).
        // While a file type with one plain "*.ext" pattern is chosen, that extension is added.
        QString defaultSuffix;
        // Called when the user chooses another file type, with the text of the file-name field
        // and the new type (from 1); its result becomes the field's text. Empty: no reaction.
        std::function<QString(const QString& fieldText, int fileType)> onFileTypeChange;
    };
    struct SaveChoice {
        QString path;
        int fileType = 1; // counted from 1
    };

    virtual ~UserDialogs() = default;

    // A message box with an OK button.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    virtual bool askYesNo(QWidget* parent, const QString& text) = 0;
    virtual Answer askYesNoCancel(QWidget* parent, const QString& text) = 0;

    // An open dialog for one existing file; "" when cancelled. Filter as for SaveRequest.
    virtual QString chooseOpenFile(QWidget* parent, const QString& title, const QString& folder,
                                   const QString& filter) = 0;
    // A dialog for one existing folder; "" when cancelled.
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) = 0;
    // A save dialog that does not ask about overwriting (callers ask themselves) and refuses
    // read-only files; nothing when cancelled.
    virtual std::optional<SaveChoice> chooseSaveFile(QWidget* parent, const SaveRequest& request) = 0;
    // A colour dialog; nothing when cancelled.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
};
