// tOIC from the keyboard and for screen readers: the value edit's keys, the list's own keys
// (groups, editing, choosers) and the names of the edit and the chooser button.
#include "oic.h"

#include "MyButton.h"
#include "oicrowmodel.h"
#include "oictreeview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

bool tOIC::EditKeyDown(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (isChooserKey(key, modifiers)) {
        openChooser();
        return true;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (CommitValue(m_editKind, editSetting(), m_savedValue, m_valueEdit.text())) {
            m_savedValue = m_valueEdit.text();
            m_valueEdit.selectAll();
            returnToList();
        } else {
            showInvalid();
            m_valueEdit.selectAll();
        }
        return true;
    }
    case Qt::Key_Escape:
        m_valueEdit.setText(m_savedValue);
        m_valueEdit.selectAll();
        returnToList();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The edit follows the selection to the next row and takes the keyboard there again.
        m_editFollowsSelection = true;
        ++m_keysPostedFromEdit;
        m_rowView.setFocus(Qt::OtherFocusReason);
        QCoreApplication::postEvent(&m_rowView, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        return true;
    default:
        return false;
    }
}

bool tOIC::isChooserKey(int key, Qt::KeyboardModifiers modifiers) {
    return (key == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
           (key == Qt::Key_Down && modifiers == Qt::AltModifier);
}

void tOIC::returnToList() {
    // Only an edit begun from the list's keys hands the keyboard back; one begun with a click
    // keeps it, as it always has.
    if (!m_editStartedFromList) {
        return;
    }
    m_editStartedFromList = false;
    m_editFollowsSelection = false;
    m_rowView.setFocus(Qt::OtherFocusReason);
}

bool tOIC::startEditing() {
    // The selection may have moved since the last paint: the edit is placed for the row first.
    m_rowView.viewport()->repaint();
    if (m_valueEdit.isHidden() || m_editRow != selectedRow()) {
        return false;
    }
    m_editStartedFromList = true;
    m_editFollowsSelection = true;
    m_valueEdit.setFocus(Qt::OtherFocusReason);
    m_valueEdit.selectAll();
    return true;
}

void tOIC::openChooser() {
    if (m_editButton.isHidden() || !m_editButton.isEnabled()) {
        return;
    }
    m_editButton.click();
}

void tOIC::toggleHeading(const QModelIndex& index, bool open) {
    m_togglePermitted = true;
    m_rowView.requestToggle(index, open);
    m_togglePermitted = false;
}

bool tOIC::ListKeyDown(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int absolute = selectedRow();
    if (absolute < 0) {
        return false;
    }
    const OicRow& row = Rows[static_cast<std::size_t>(absolute)];
    const QModelIndex current = m_rowView.currentIndex().siblingAtColumn(0);
    const bool heading = row.Kind == OicRow::Heading;
    if (isChooserKey(event.key(), modifiers)) {
        if (!heading && startEditing()) {
            openChooser();
        }
        return true;
    }
    // Many keyboards type "+" as Shift+=: it opens a group as the keypad's + does.
    if (modifiers == Qt::ShiftModifier && (event.key() == Qt::Key_Plus || event.key() == Qt::Key_Equal)) {
        if (heading) {
            toggleHeading(current, true);
        }
        return true;
    }
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    switch (event.key()) {
    case Qt::Key_Right:
    case Qt::Key_Plus:
        if (heading) {
            toggleHeading(current, true);
        }
        return true;
    case Qt::Key_Left:
    case Qt::Key_Minus:
        if (heading) {
            toggleHeading(current, false);
        } else if (row.Depth > 0) {
            // From a member to its heading, whose group the next Left closes.
            m_rowView.setCurrentIndex(current.parent());
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (heading) {
            toggleHeading(current, !m_rowView.isExpanded(current));
        } else {
            startEditing();
        }
        return true;
    case Qt::Key_F2:
        if (!heading) {
            startEditing();
        }
        return true;
    default:
        return false;
    }
}

void tOIC::nameEditorFor(const OicRow& row) {
    // What a screen reader says for the edit and the button: the row they belong to, and what
    // the button opens.
    m_valueEdit.setAccessibleName(row.caption());
    switch (row.Kind) {
    case OicRow::Colour:
        m_valueEdit.setAccessibleDescription(QCoreApplication::translate(
            "tOIC", "Farbe als sechs Hexadezimalziffern (RRGGBB), leer für keine Farbe"));
        m_editButton.setAccessibleName(QCoreApplication::translate("tOIC", "Farbe auswählen"));
        break;
    case OicRow::Font:
        m_valueEdit.setAccessibleDescription(QCoreApplication::translate("tOIC", "Schriftname"));
        m_editButton.setAccessibleName(QCoreApplication::translate("tOIC", "Schriftenliste öffnen"));
        break;
    case OicRow::Image:
        m_valueEdit.setAccessibleDescription(QCoreApplication::translate("tOIC", "Bilddatei"));
        m_editButton.setAccessibleName(QCoreApplication::translate("tOIC", "Bild auswählen"));
        break;
    default:
        m_valueEdit.setAccessibleDescription(QString());
        break;
    }
}
