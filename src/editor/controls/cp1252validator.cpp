// Conversions between engine text and QString, and the validator that keeps fields in Windows-1252.
#include "cp1252validator.h"

#include "cp1252.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolTip>
#include <QWidget>

namespace {

// The view borrows the text's storage without copying it, so it is valid only while that text
// lives unchanged; the callers here use it within a single call.
std::u16string_view utf16Of(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// How long the explanation stays in the status bar.
constexpr int kStatusBarMilliseconds = 8000;

} // namespace

QString qStringFromCp1252(std::string_view bytes) {
    return QString::fromStdU16String(Cp1252ToUtf16(bytes));
}

// A single unholdable character fails the whole text; no shortened or substituted string comes
// back.
std::optional<std::string> cp1252FromQString(const QString& text) {
    Cp1252Encoding encoding = Utf16ToCp1252(utf16Of(text));
    if (!encoding.Ok()) {
        return std::nullopt;
    }
    // The bytes are a member of a local, which a plain return would copy.
    return std::move(encoding.bytes);
}

std::optional<char32_t> firstUnholdableCharacter(QStringView text) {
    const Cp1252Encoding encoding = Utf16ToCp1252(utf16Of(text));
    return encoding.unmappable;
}

QString refusalText(char32_t character) {
    // U+FFFD stands for a broken surrogate pair, so the quotes stay empty and only the code is
    // shown.
    const QString shown = character == 0xFFFD ? QString() : QString::fromUcs4(&character, 1);
    // Pads to at least four hex digits: 0x3B1 gives U+03B1, while 0x1F600 keeps its five.
    const QString code =
        QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
    return QCoreApplication::translate(
               "Cp1252Validator", "Das Zeichen „%1“ (%2) kann nicht gespeichert werden: erlaubt sind nur "
                                  "Zeichen des westeuropäischen Zeichensatzes (Windows-1252).")
        .arg(shown, code);
}

void explainRefusal(QWidget* field, QStatusBar* statusBar, char32_t character) {
    const QString text = refusalText(character);
    if (statusBar != nullptr) {
        statusBar->showMessage(text, kStatusBarMilliseconds);
    }
    // A hidden field gets no tool tip; otherwise it opens at the field's lower left corner.
    if (field != nullptr && field->isVisible()) {
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text, field);
    }
}

Cp1252Validator::Cp1252Validator(QWidget* field, QStatusBar* statusBar, QObject* parent)
    : QValidator(parent)
    , m_field(field)
    , m_statusBar(statusBar) {}

QValidator::State Cp1252Validator::validate(QString& input, int& /*position*/) const {
    const std::optional<char32_t> refused = firstUnholdableCharacter(input);
    if (!refused) {
        return Acceptable;
    }
    // Stored before it is shown, so lastRefusal() answers even when neither status bar nor visible
    // field exists.
    m_lastRefusal = refusalText(*refused);
    explainRefusal(m_field, m_statusBar, *refused);
    return Invalid;
}

Cp1252Validator* Cp1252Validator::guard(QLineEdit* edit, QStatusBar* statusBar) {
    // The edit is also the parent and deletes the validator with itself, since setValidator takes
    // no ownership.
    auto* validator = new Cp1252Validator(edit, statusBar, edit);
    edit->setValidator(validator);
    return validator;
}
