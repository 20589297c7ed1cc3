// Fields that hold engine text (Windows-1252) refuse characters the code page cannot hold and say
// why, so that nothing typed is ever changed silently; and the one pair of conversions between
// engine text and QString.
#pragma once

#include <QPointer>
#include <QString>
#include <QValidator>

#include <optional>
#include <string>
#include <string_view>

class QLineEdit;
#include <QStatusBar>
class QWidget;

// Engine text for the screen; every byte has its character.
QString qStringFromCp1252(std::string_view bytes);
// Screen text for the engine; nothing when a character cannot be held.
std::optional<std::string> cp1252FromQString(const QString& text);

// The first character of text that Windows-1252 cannot hold (U+FFFD for a broken surrogate pair).
std::optional<char32_t> firstUnholdableCharacter(QStringView text);

// The German explanation shown when a field refuses character.
QString refusalText(char32_t character);

// Shows the explanation as a tool tip at field and, when there is one, in statusBar.
void explainRefusal(QWidget* field, QStatusBar* statusBar, char32_t character);

// For QLineEdit (typing, pasting, dropping): a text with an unholdable character is Invalid, so
// the line edit keeps its previous text, and the refusal is explained.
class Cp1252Validator : public QValidator {
    Q_OBJECT
public:
    // field is where the tool tip appears (usually the line edit that owns the validator).
    Cp1252Validator(QWidget* field, QStatusBar* statusBar, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

    // The explanation of the last refusal ("" before the first).
    QString lastRefusal() const { return m_lastRefusal; }

    // Gives edit a validator that explains itself in statusBar (may be null).
    static Cp1252Validator* guard(QLineEdit* edit, QStatusBar* statusBar);

private:
    QPointer<QWidget> m_field;
    QPointer<QStatusBar> m_statusBar;
    mutable QString m_lastRefusal;
};
