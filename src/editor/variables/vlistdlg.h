// The dialog "Ändern" of the page "eigene Variablen": the name and the value of one variable.
#pragma once

#include <QDialog>

#include <string>

class Cp1252PlainTextEdit;
class QLineEdit;
class QPushButton;
class QStatusBar;
class TParseList;
class UserDialogs;

class Tvlistform : public QDialog {
    Q_OBJECT
public:
    // index is the position of the edited entry in list (left out of the duplicate check).
    Tvlistform(const TParseList& list, int index, bool nameEditable, UserDialogs& dialogs,
               QStatusBar* statusBar, QWidget* parent = nullptr);

    // Engine text in and out; the value's lines are separated by CR LF.
    void setName(const std::string& name);
    void setValue(const std::string& value);
    std::string name() const;
    std::string value() const;

    // "OK": trims the name (codes up to "$" at both ends), refuses a name another entry has with
    // "Variablenname bereits vorhanden" (the dialog stays open), otherwise closes with true.
    void Button1Click();
    // "Abbrechen": closes without storing.
    void Button2Click();
    // "Löschen": empties the value field.
    void Button3Click();

protected:
    // Neither button takes Enter or Escape for itself, and Escape does not close the dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const TParseList& m_list;
    int m_index;
    bool m_nameEditable;
    UserDialogs& m_dialogs;
    QLineEdit* m_edit1;
    Cp1252PlainTextEdit* m_memo1;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QPushButton* m_clearButton;
};

// Shows Tvlistform modally for the entry at index; true when left with "OK", and only then are
// name and value updated.
bool EditVariable(QWidget* parent, UserDialogs& dialogs, QStatusBar* statusBar, const TParseList& list,
                  std::string& name, std::string& value, int index, bool nameEditable);
