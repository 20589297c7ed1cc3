// What the editor's benchmarks share: dialogs that stop the benchmark, a main window's options
// without the developer's libraries, the offscreen set-up and the items of the generated menus.
#pragma once

#include "benchdocument.h"
#include "mainform.h"
#include "userdialogs.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <stdexcept>
#include <string>

// Any dialog means a step has failed: the benchmark stops instead of measuring it.
class FailingDialogs : public UserDialogs {
public:
    void showMessage(QWidget*, const QString& text) override { throw std::runtime_error(text.toStdString()); }
    bool askYesNo(QWidget*, const QString&) override { return false; }
    Answer askYesNoCancel(QWidget*, const QString&) override { return Answer::No; }
    QString chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<SaveChoice> chooseSaveFile(QWidget*, const SaveRequest&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
};

// A main window's options that ask dialogs and read no library folder.
inline MainFormOptions benchWindowOptions(UserDialogs& dialogs) {
    MainFormOptions options;
    options.dialogs = &dialogs;
    options.libraryFolders = QStringList();
    return options;
}

// Before the application exists: the offscreen platform unless another is asked for.
inline void useOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// The window reads and writes its settings: in scratch, never the developer's own.
inline void keepSettingsIn(const QTemporaryDir& scratch) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
}

// A new last child of parent with a record and its link.
inline MenuItem& addLinkedItem(BenchDocument& bench, MenuItem& parent, const std::string& caption,
                               const std::string& link) {
    MenuItem& item = bench.tree.AddChild(parent, caption);
    bench.document.AttachItemData(item);
    item.Data()->Link = link;
    return item;
}
