// Lets the window's "Rückgängig" and "Wiederherstellen" keys reach the document history while a
// field has the focus, as long as the field holds nothing typed and not yet stored: a line edit
// otherwise takes Ctrl+Z for its own typing.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class HistoryKeys : public QObject {
    Q_OBJECT
public:
    // pending tells whether the field holds a typed, unstored value; while it does, the field
    // keeps the keys for its own undo.
    static void passToHistory(QWidget* field, std::function<bool()> pending);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HistoryKeys(QObject* parent, std::function<bool()> pending);
    std::function<bool()> m_pending;
};
