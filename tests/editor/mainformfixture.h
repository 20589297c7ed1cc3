// A fixture for the main window's GUI tests: a fresh window over scripted dialogs, template sets
// of the test's own, empty settings, and project files written through the real engine.
#pragma once

#include "generalpage.h"
#include "hwhtml.h"
#include "mainform.h"
#include "menutree.h"
#include "programstart.h"
#include "recentfiles.h"
#include "recordinghost.h"
#include "scripteddialogs.h"
#include "tempdir.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The settings of the program as the window reads and writes them.
inline QSettings programSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Harlowe Software"),
                     QStringLiteral("Pavonet"));
}

inline QString qtPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// A label's, a button's or a group box's text is whole: the control is as wide as its text needs
// (a button also as high). Other widgets are left to the caller.
inline void expectTextFits(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        EXPECT_GE(button->height(), button->minimumSizeHint().height());
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        EXPECT_GE(group->width(), group->fontMetrics().horizontalAdvance(group->title()));
    }
}

// The title as the window system shows it: the window's "[*]" as "*" while it is modified, else
// left out.
inline QString shownTitle(const QWidget& window) {
    return window.windowHandle() != nullptr ? window.windowHandle()->title() : QString();
}

// The example project of the sources.
inline std::filesystem::path exampleProject() {
    return std::filesystem::path(PAVONET_SOURCE_DIR) / "examples" / "site.pvb";
}

// What a test project holds.
struct ProjectContent {
    std::string templateName = "Alpha";
    std::string outputFile = "/srv/site/menu.htm";
    std::string extension = ".html";
    // Menu depth of the deepest item: 1 a top-menu item only, 3 a sub-menu of a sub-menu.
    int depth = 1;
};

class MainFormTest : public testing::Test {
protected:
    void SetUp() override {
        initApplication();
        // One settings file serves the whole test program: every test starts without settings.
        programSettings().clear();
        templates = folder / "templates";
        folder.write("templates/Alpha/template.ini", "[Main]\r\nVarList=\r\n[Level]\r\nLevel0=a\r\n");
        folder.write("templates/Beta/template.ini",
                     "[Main]\r\nVarList=$Breite$, $Logo$\r\n[Level]\r\nLevel0=b\r\n");
        folder.write("templates/.hidden/template.ini", "[Level]\r\nLevel0=h\r\n");
    }

    void TearDown() override {
        if (window) {
            closeWithoutQuestions();
        }
    }

    // The template sets of the build (built before any GUI test) instead of the test's own.
    void useShippedSets() {
        const std::filesystem::path bin = PAVONET_BIN_DIR;
        ASSERT_TRUE(std::filesystem::is_directory(bin / "templates")) << bin;
        templates = bin / "templates";
    }

    // A shown window with the example project of the sources, over the build's template sets.
    void openExample() {
        ASSERT_NO_FATAL_FAILURE(useShippedSets());
        Tmainform& form = openWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.openProject(qtPath(exampleProject()));
        ASSERT_TRUE(dialogs.calls.empty());
    }

    // Shows a page: outer the tab of PageControl1, settings that of PageControl2.
    void showPage(int outer, int settings) {
        child<QTabWidget>("PageControl1")->setCurrentIndex(outer);
        child<QTabWidget>("PageControl2")->setCurrentIndex(settings);
        QApplication::processEvents();
    }

    // A window with the given companion-library folders (none: no libraries at all).
    Tmainform& openWindow(QStringList libraryFolders = {}) {
        MainFormOptions options;
        options.dialogs = &dialogs;
        options.templatesFolder = templates;
        options.libraryFolders = std::move(libraryFolders);
        window = std::make_unique<Tmainform>(std::move(options));
        window->show();
        return *window;
    }

    // Closes and destroys the window, answering No should it ask about changes.
    void closeWithoutQuestions() {
        if (window->Document().Modified()) {
            dialogs.answers.push_back(UserDialogs::Answer::No);
        }
        window->close();
        window.reset();
        dialogs.answers.clear();
    }

    // Writes a project through the engine, as the editor would save it.
    std::filesystem::path writeProject(const std::string& name, const ProjectContent& content = {},
                                       int format = FormatBinaryV11) {
        RecordingHost host(templates);
        MenuTree tree;
        ThwHTML document(tree, host, [](bool) {});
        MenuItem* parent = &tree.Root();
        for (int level = 1; level <= content.depth; ++level) {
            MenuItem& item = tree.AddChild(*parent, "Punkt " + std::to_string(level));
            document.AttachItemData(item);
            item.Data()->Link = "seite" + std::to_string(level) + ".htm";
            parent = &item;
        }
        document.SetSetting(ThwHTML::kSettingTemplate, content.templateName);
        document.SetSetting(ThwHTML::kSettingFilename, content.outputFile);
        document.SetSetting(ThwHTML::kSettingFileExt, content.extension);
        const std::filesystem::path path = folder / name;
        EXPECT_TRUE(document.SaveProject(path, format)) << testing::PrintToString(host.messages);
        return path;
    }

    // Gives the open document items down to depth, marking it modified as editing would.
    void addItems(int depth) {
        MenuTree& tree = window->Document().Tree();
        MenuItem* parent = &tree.Root();
        for (int level = 1; level <= depth; ++level) {
            MenuItem& item = tree.AddChild(*parent, "Neu " + std::to_string(level));
            window->Document().AttachItemData(item);
            parent = &item;
        }
        window->MarkModified();
    }

    template <typename T>
    T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QAction* action(const char* name) const { return child<QAction>(name); }
    QLineEdit* fileNameEdit() const { return child<QLineEdit>("efilename"); }
    QLineEdit* extensionEdit() const { return child<QLineEdit>("feedit"); }
    QListWidget* templateList() const { return child<QListWidget>("lbTemplates"); }

    // The texts of the recent-files menu, visible entries only (without "Importieren…" below them).
    QStringList recentMenuTexts() const {
        QStringList texts;
        for (QAction* entry : child<QMenu>("TBMRUList1")->actions()) {
            if (entry->isSeparator() || entry->objectName() == QLatin1String("TBImport")) {
                break;
            }
            if (entry->isVisible()) {
                texts << entry->text();
            }
        }
        return texts;
    }

    TempDir folder;
    std::filesystem::path templates;
    ScriptedDialogs dialogs;
    std::unique_ptr<Tmainform> window;
};
