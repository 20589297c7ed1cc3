// A multi-line edit for engine text: it refuses characters Windows-1252 cannot hold and says why.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>

#include <QStatusBar>

class Cp1252PlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Cp1252PlainTextEdit(QWidget* parent = nullptr);

    // Where the refusal is explained besides a tool tip (may be null).
    void setStatusBar(QStatusBar* statusBar) { m_statusBar = statusBar; }
    // The explanation of the last refusal ("" before the first).
    QString lastRefusal() const { return m_lastRefusal; }

protected:
    // Typed, composed, pasted and dropped text all come through these three.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // True when text may go in; otherwise explains why not.
    bool accepts(const QString& text);

    QPointer<QStatusBar> m_statusBar;
    QString m_lastRefusal;
};
