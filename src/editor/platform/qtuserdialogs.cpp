// The real UserDialogs: QMessageBox with German buttons, and Qt's own file dialogs (not the
// platform's, so that a save dialog's file-name field can follow a change of the file type).
#include "qtuserdialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

QWidget* ownerOf(QWidget* parent) {
    return parent != nullptr ? parent->window() : QApplication::activeWindow();
}

// The application's title (the window caption of the program) is the caption of every box.
QString boxTitle() {
    return QGuiApplication::applicationDisplayName();
}

QMessageBox::StandardButton askQuestion(QWidget* parent, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(QMessageBox::Question, boxTitle(), text, buttons, ownerOf(parent));
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The patterns of a name filter: the text inside its last pair of parentheses.
QStringList patternsOf(const QString& nameFilter) {
    static const QRegularExpression kPattern(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = kPattern.match(nameFilter);
    const QString patterns = match.hasMatch() ? match.captured(1) : nameFilter;
    return patterns.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
}

QFileDialog::Options dialogOptions() {
    // Qt's own dialog everywhere, so that the file-name field can be rewritten; the filter texts
    // are shown exactly as written, without the patterns added for Qt.
    return QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails;
}

QLineEdit* fileNameField(QFileDialog& dialog) {
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        return field;
    }
    return dialog.findChild<QLineEdit*>();
}

QComboBox* fileTypeBox(QFileDialog& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
}

} // namespace

QStringList nameFiltersFromFilter(const QString& filter) {
    if (!filter.contains(QLatin1Char('|'))) {
        return filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    }
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        QStringList patterns = parts.at(index + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& one : patterns) {
            one = one.trimmed();
#ifndef _WIN32
            // "*.*" stands for every file, as it does on Windows; here it would ask for a dot.
            if (one == QLatin1String("*.*")) {
                one = QStringLiteral("*");
            }
#endif
        }
        result << parts.at(index) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

QString plainExtensionOfNameFilter(const QString& nameFilter) {
    const QStringList patterns = patternsOf(nameFilter);
    static const QRegularExpression kPlain(QStringLiteral("^\\*\\.([^*?.\\[\\]]+)$"));
    if (patterns.size() != 1) {
        return {};
    }
    const QRegularExpressionMatch match = kPlain.match(patterns.front());
    return match.hasMatch() ? match.captured(1) : QString();
}

void QtUserDialogs::showMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, boxTitle(), text, QMessageBox::Ok, ownerOf(parent));
    box.exec();
}

bool QtUserDialogs::askYesNo(QWidget* parent, const QString& text) {
    return askQuestion(parent, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

UserDialogs::Answer QtUserDialogs::askYesNoCancel(QWidget* parent, const QString& text) {
    switch (askQuestion(parent, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString QtUserDialogs::chooseOpenFile(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& filter) {
    QFileDialog dialog(ownerOf(parent), title, folder);
    dialog.setOptions(dialogOptions());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFiltersFromFilter(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString QtUserDialogs::chooseFolder(QWidget* parent, const QString& title, const QString& folder) {
    QFileDialog dialog(ownerOf(parent), title, folder);
    dialog.setOptions(dialogOptions() | QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<UserDialogs::SaveChoice> QtUserDialogs::chooseSaveFile(QWidget* parent,
                                                                     const SaveRequest& request) {
    const QStringList nameFilters = nameFiltersFromFilter(request.filter);
    QString fileName = request.fileName;
    int fileType = request.fileType;
    for (;;) {
        QFileDialog dialog(ownerOf(parent), request.title);
        dialog.setOptions(dialogOptions() | QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(nameFilters);
        const auto suffixFor = [&](int type) {
            if (type >= 1 && type <= nameFilters.size()) {
                const QString plain = plainExtensionOfNameFilter(nameFilters.at(type - 1));
                if (!plain.isEmpty()) {
                    return plain;
                }
            }
            return request.defaultSuffix;
        };
        if (fileType >= 1 && fileType <= nameFilters.size()) {
            dialog.selectNameFilter(nameFilters.at(fileType - 1));
        }
        dialog.setDefaultSuffix(suffixFor(fileType));
        const QFileInfo preset(fileName);
        if (!fileName.isEmpty() && fileName.contains(QLatin1Char('/'))) {
            dialog.setDirectory(preset.absolutePath());
        } else if (!request.folder.isEmpty()) {
            dialog.setDirectory(request.folder);
        }
        if (!fileName.isEmpty()) {
            dialog.selectFile(preset.fileName());
        }
        // The file type box reports the change before the dialog adjusts the field itself, so the
        // caller's rule sees the name as the user left it; the dialog keeps an extension that
        // already fits the new type.
        if (QComboBox* types = fileTypeBox(dialog)) {
            QObject::connect(types, &QComboBox::currentIndexChanged, &dialog,
                             [&dialog, &request, suffixFor](int index) {
                                 const int type = index + 1;
                                 dialog.setDefaultSuffix(suffixFor(type));
                                 QLineEdit* field = fileNameField(dialog);
                                 if (request.onFileTypeChange && field != nullptr) {
                                     field->setText(request.onFileTypeChange(field->text(), type));
                                 }
                             });
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        const QString path = dialog.selectedFiles().constFirst();
        // The box shows the texts without their patterns, so its position names the type.
        QComboBox* types = fileTypeBox(dialog);
        const int chosenType = types != nullptr
                                   ? types->currentIndex() + 1
                                   : static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter())) + 1;
        const QFileInfo chosen(path);
        if (chosen.exists() && !chosen.isWritable()) {
            // A read-only file is refused as the user would expect from a save dialog: say so and
            // let them choose again.
            showMessage(parent, QCoreApplication::translate(
                                    "QtUserDialogs",
                                    "%1\nDiese Datei ist schreibgeschützt.\nVerwenden Sie einen anderen "
                                    "Dateinamen.")
                                    .arg(QDir::toNativeSeparators(path)));
            fileName = path;
            fileType = chosenType > 0 ? chosenType : fileType;
            continue;
        }
        return SaveChoice{path, chosenType > 0 ? chosenType : 1};
    }
}

std::optional<QColor> QtUserDialogs::chooseColor(QWidget* parent, const QColor& initial) {
    const QColor chosen =
        QColorDialog::getColor(initial, ownerOf(parent), QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen;
}
