// tOIC's editing: a typed value checked and stored as one undo step, the characters a colour
// edit takes, and the three choosers of the row's button (colour, font list, picture).
#include "oic.h"

#include "MyButton.h"
#include "ccolor.h"
#include "cp1252validator.h"
#include "documenthistory.h"
#include "hwhtml.h"
#include "nativepath.h"
#include "oicdrawing.h"
#include "oicrowmodel.h"
#include "oictreeview.h"
#include "qtpath.h"
#include "relativelink.h"
#include "settingcommands.h"
#include "tddlist_u.h"
#include "userdialogs.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLineEdit>

#include <algorithm>

namespace {

bool isSixHexDigits(const QString& text) {
    if (text.size() != 6) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    });
}

TColor fromQColor(const QColor& color) {
    return static_cast<TColor>(static_cast<unsigned>(color.red()) |
                               (static_cast<unsigned>(color.green()) << 8) |
                               (static_cast<unsigned>(color.blue()) << 16));
}

// The file types of the image chooser, each as the user reads it and its patterns; translated
// when used, after the translator is installed.
QString imageFilter() {
    return QCoreApplication::translate(
        "tOIC", "GIF (*.gif)|*.gif|JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Alle Dateien (*.*)|*.*");
}

// The folder part of an output file name, separator included, as the platform spells paths.
std::string folderPart(const std::string& file) {
    const char* separators = NativePathStyle() == PathStyle::Windows ? "\\:/" : "/";
    const std::size_t last = file.find_last_of(separators);
    return last == std::string::npos ? std::string() : file.substr(0, last + 1);
}

} // namespace

void tOIC::store(DocumentCommand* step) {
    if (m_context != nullptr) {
        pushChange(*m_context, step);
        return;
    }
    step->redo();
    delete step;
}

QString tOIC::rowCaption(std::int32_t kind, std::int32_t index) {
    const bool colour = kind == OicRow::Colour;
    for (const OicRow& row : Rows) {
        if (row.Kind != OicRow::Heading && (row.Kind == OicRow::Colour) == colour &&
            row.SettingIndex == index) {
            return row.caption();
        }
    }
    return {};
}

bool tOIC::hasPendingValue() const {
    // Also while another page is shown: the value waits in the edit until it is stored.
    return !m_valueEdit.isHidden() && m_editRow >= 0 && m_valueEdit.text() != m_savedValue;
}

bool tOIC::commitPendingValue() {
    if (m_valueEdit.isHidden() || m_editRow < 0) {
        return true;
    }
    if (CommitValue(m_editKind, editSetting(), m_savedValue, m_valueEdit.text())) {
        m_savedValue = m_valueEdit.text();
        return true;
    }
    showInvalid();
    m_valueEdit.setFocus(Qt::OtherFocusReason);
    m_valueEdit.selectAll();
    return false;
}

bool tOIC::CommitValue(std::int32_t kind, std::int32_t index, const QString& savedText,
                       const QString& newText) {
    if (newText == savedText) {
        return true;
    }
    switch (kind) {
    case OicRow::Text:
    case OicRow::Font:
    case OicRow::Image: {
        // A character that Windows-1252 cannot hold cannot be stored: the text is refused
        // rather than changed behind the user's back.
        const std::optional<std::string> text = cp1252FromQString(newText);
        if (!text) {
            return false;
        }
        store(new LayoutTextCommand(m_document, index, *text, rowCaption(kind, index)));
        m_model->valuesChanged();
        return true;
    }
    case OicRow::Colour:
        if (newText.isEmpty()) {
            store(new LayoutColourCommand(m_document, index, clNone, rowCaption(kind, index)));
        } else if (isSixHexDigits(newText)) {
            store(new LayoutColourCommand(m_document, index, HtmlToColor(newText.toStdString()),
                                          rowCaption(kind, index)));
        } else {
            return false;
        }
        m_model->valuesChanged();
        m_rowView.viewport()->update();
        return true;
    default:
        return false;
    }
}

std::optional<QChar> tOIC::HexKeyFilter(QChar typed) {
    if (typed == u'\b' || typed == u'$' || (typed >= u'0' && typed <= u'9') ||
        (typed >= u'A' && typed <= u'F')) {
        return typed;
    }
    if (typed >= u'a' && typed <= u'f') {
        return typed.toUpper();
    }
    return std::nullopt;
}

std::int32_t tOIC::editSetting() const {
    return m_editRow < 0 ? 0 : Rows[static_cast<std::size_t>(m_editRow)].SettingIndex;
}

void tOIC::showInvalid() {
    m_dialogs.showMessage(m_rowView.window(), QCoreApplication::translate("tOIC", "Ungültiger Wert!"));
}

bool tOIC::filterTypedCharacter(const QString& text) {
    // Only typed characters are filtered: editing keys and shortcuts (Ctrl+C, Ctrl+V, ...) work
    // as in every edit.
    if (text.size() != 1 || text.front().unicode() < 0x20 || text.front().unicode() == 0x7F) {
        return false;
    }
    const std::optional<QChar> passed = HexKeyFilter(text.front());
    if (!passed) {
        return true;
    }
    if (*passed != text.front()) {
        m_valueEdit.insert(QString(*passed));
        return true;
    }
    return false;
}

bool tOIC::SelectionChanging(const QModelIndex& /*next*/) {
    // The edit still holds the row it was placed for until the next paint places it anew; a
    // second change before that paint finds the value stored already and writes nothing.
    return commitPendingValue();
}

void tOIC::ChooseColor() {
    const TColor current = m_document.GetColor(m_buttonSetting);
    const std::optional<QColor> chosen =
        m_dialogs.chooseColor(m_rowView.window(), current == clNone ? QColor() : toQColor(current));
    if (!chosen || !chosen->isValid()) {
        return;
    }
    m_valueEdit.setText(QString::fromStdString(ColorToHtml(fromQColor(*chosen), false)));
    m_valueEdit.setFocus(Qt::OtherFocusReason);
}

void tOIC::DropFontList() {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family)) {
            families << family;
        }
    }
    const QWidget* viewport = m_rowView.viewport();
    const QPoint topLeft = viewport->mapToGlobal(QPoint(m_valueEdit.x() - 2, m_valueEdit.y()));
    const QPoint end =
        viewport->mapToGlobal(QPoint(m_valueEdit.x() + m_valueEdit.width() + m_editButton.width(),
                                     m_valueEdit.y() + m_valueEdit.height()));
    ShowDropDownList(families, QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())),
                     &m_valueEdit, &m_editButton, m_notShowingDropDown,
                     QCoreApplication::translate("tOIC", "Schriftarten"));
}

void tOIC::ChooseImage() {
    const std::string output = m_document.GetSetting(ThwHTML::kSettingFilename);
    const std::string folder = folderPart(output);
    const QString initialFolder = folder.empty() ? QString() : qStringFromPath(NativePathFromCp1252(folder));
    const QString chosen = m_dialogs.chooseOpenFile(
        m_rowView.window(), QCoreApplication::translate("tOIC", "Öffnen"), initialFolder, imageFilter());
    if (chosen.isEmpty()) {
        return;
    }
    const std::optional<std::string> file = Cp1252FromNativePath(pathFromQString(chosen));
    if (!file) {
        // A file name that Windows-1252 cannot hold cannot become a setting.
        showInvalid();
        return;
    }
    m_valueEdit.setText(qStringFromCp1252(RelativeLink(output, *file)));
    m_valueEdit.setFocus(Qt::OtherFocusReason);
}
