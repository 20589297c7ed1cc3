// A multi-line edit that keeps its text in Windows-1252.
#include "cp1252plaintextedit.h"

#include "cp1252validator.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStatusBar>

Cp1252PlainTextEdit::Cp1252PlainTextEdit(QWidget* parent)
    : QPlainTextEdit(parent) {}

void Cp1252PlainTextEdit::keyPressEvent(QKeyEvent* event) {
    if (!accepts(event->text())) {
        event->accept(); // refused: the key does nothing else either
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Cp1252PlainTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    // The preedit text is only shown while composing; what counts is what is committed.
    if (!accepts(event->commitString())) {
        QInputMethodEvent cancelled(QString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&cancelled);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void Cp1252PlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source != nullptr && !accepts(source->text())) {
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

bool Cp1252PlainTextEdit::accepts(const QString& text) {
    const std::optional<char32_t> refused = firstUnholdableCharacter(text);
    if (!refused) {
        return true;
    }
    m_lastRefusal = refusalText(*refused);
    explainRefusal(this, m_statusBar, *refused);
    return false;
}
