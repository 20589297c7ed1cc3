// Every message, question and file or colour dialog of the editor goes through this interface,
// so that tests can answer them; QtUserDialogs is the real one.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

class UserDialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~UserDialogs() = default;

    // A message box with an OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& text) = 0;

    // An open dialog; "" when cancelled.
    virtual QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& folder,
                                   const QString& filter) = 0;
    // A colour dialog; nothing when cancelled.
    virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) = 0;
};
