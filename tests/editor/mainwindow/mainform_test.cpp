// The main window: first start, toolbar, the page "Allgemein", the registry values of a run and
// the companion libraries, on the real window.
#include "mainformfixture.h"

#include "aboutrecord.h"
#include "cdialog.h"
#include "layoutpage.h"
#include "toolbaricons.h"
#include "variablespage.h"

#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Runs the real main window against prepared settings, project files and template sets, with
// scripted dialogs in place of the user. What the window reads at start, such as stored positions,
// recent files or library folders, has to be in place before it is opened, and an answer has to be
// queued before the step that asks for it. Values written at the end are checked only after the
// window has closed. The path built here selects a folder of test libraries; a window opened
// without such a folder runs without companion libraries.
QString companions(const char* folder) {
    return QStringLiteral(PAVONET_TEST_COMPANIONS_DIR "/") + QString::fromLatin1(folder);
}

} // namespace

TEST_F(MainFormTest, FirstStartWithoutSettings) {
    Tmainform& form = openWindow();
    EXPECT_EQ(shownTitle(form), QStringLiteral("Pavonet"));
    EXPECT_EQ(form.ProgramTitle(), QStringLiteral("Pavonet"));
    EXPECT_EQ(form.CurrentFormat(), 1);
    EXPECT_TRUE(form.CurrentFile().isEmpty());
    EXPECT_TRUE(form.RecentDir().isEmpty());
    EXPECT_FALSE(action("BtnSave")->isEnabled());
    // An empty list of recent files still shows one entry, a placeholder that cannot be chosen.
    EXPECT_EQ(recentMenuTexts(), QStringList{QStringLiteral("(Leer)")});
    EXPECT_FALSE(action("TBMRUListEmpty")->isEnabled());
    auto* variables = child<VariablesPage>("VariablesPage");
    ASSERT_NE(variables, nullptr);
    // These widths are the defaults that apply when no usable value is stored; the tests of wrong
    // and of closing values rely on the same 100 and 320.
    EXPECT_EQ(variables->columnWidth(0), 100);
    EXPECT_EQ(variables->columnWidth(1), 320);
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentIndex(), 0);
    EXPECT_FALSE(form.Document().Modified());
    // Starting without any settings must not raise a message or a question.
    EXPECT_TRUE(dialogs.calls.empty());
}

// A window that can be resized and maximised, down to a minimum at which it still shows its
// toolbar whole.
TEST_F(MainFormTest, TheWindowCanBeResizedDownToItsMinimum) {
    Tmainform& form = openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_LT(form.minimumSize().width(), form.maximumSize().width());
    EXPECT_LT(form.minimumSize().height(), form.maximumSize().height());
    EXPECT_GE(form.width(), form.minimumWidth());
    // At its size hint the toolbar has room for its buttons, so a narrower minimum could push some
    // of them into the overflow menu.
    EXPECT_GE(form.minimumWidth(), child<QToolBar>("TBToolbar1")->sizeHint().width());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    form.resize(1600, 1000);
    EXPECT_EQ(form.size(), QSize(1600, 1000));
    // Qt limits a resize to the minimum size, so asking for 10 by 10 has to end exactly at the
    // minimum.
    form.resize(10, 10);
    EXPECT_EQ(form.size(), form.minimumSize());
}

TEST_F(MainFormTest, ToolbarItemsInOrderWithCaptionsAndHints) {
    openWindow();
    struct Item {
        const char* name; // "" for a separator
        QString caption;
        QString hint;
    };
    // The order of the rows is the order on the toolbar. A row without a caption stands for a
    // separator; the one that also has a name is hidden and shown together with the version check
    // and so has to be found by name.
    const Item expected[] = {
        {"BtnExit", QStringLiteral("Beenden"), QStringLiteral("Programm beenden")},
        {"", {}, {}},
        {"BtnNew", QStringLiteral("Neu"), QStringLiteral("Neu")},
        {"TBSubmenuItem1", QStringLiteral("Öffnen"), QStringLiteral("Öffnen...")},
        {"BtnSave", QStringLiteral("Speichern"), QStringLiteral("Speichern")},
        {"BtnSaveAs", QStringLiteral("Speichern als"), QStringLiteral("Speichern unter...")},
        {"", {}, {}},
        {"BtnUndo", QStringLiteral("Rückgängig"), QStringLiteral("Rückgängig")},
        {"BtnRedo", QStringLiteral("Wiederherstellen"), QStringLiteral("Wiederherstellen")},
        {"BtnHistory", QStringLiteral("Verlauf"), QStringLiteral("Verlauf zeigen oder verbergen (Strg+Umschalt+H)")},
        {"", {}, {}},
        {"TBItem5", QStringLiteral("Quellcode erstellen"), QStringLiteral("Menü erstellen")},
        {"TBMenuCheck", QStringLiteral("Menü prüfen"), QStringLiteral("Menü vor dem Veröffentlichen prüfen")},
        {"TBItem1", QStringLiteral("Menü öffnen"), QStringLiteral("Menü anzeigen")},
        {"TBPreview", QStringLiteral("Vorschau"), QStringLiteral("Vorschau zeigen oder verbergen (F8)")},
        {"TBSeparatorItem3", {}, {}},
        {"TBItem6", QStringLiteral("Version prüfen"), QStringLiteral("Versionskontrolle")},
        {"", {}, {}},
        {"TBItem7", QStringLiteral("Info"), QStringLiteral("Info")},
    };
    const QList<QAction*> actions = child<QToolBar>("TBToolbar1")->actions();
    // The loop uses one index for both lists, so different lengths have to end the test before it
    // reads past the end of the table.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(expected)));
    for (qsizetype index = 0; index < actions.size(); ++index) {
        const Item& item = expected[index];
        QAction* actual = actions.at(index);
        SCOPED_TRACE(index);
        if (item.caption.isEmpty()) {
            EXPECT_TRUE(actual->isSeparator());
            // A separator is compared by name only where the table gives one; the others are
            // unnamed as far as this test is concerned.
            if (item.name[0] != '\0') {
                EXPECT_EQ(actual->objectName(), QString::fromLatin1(item.name));
            }
            continue;
        }
        EXPECT_EQ(actual->objectName(), QString::fromLatin1(item.name));
        EXPECT_EQ(actual->text(), item.caption);
        EXPECT_EQ(actual->toolTip(), item.hint);
    }
    auto* openButton =
        qobject_cast<QToolButton*>(child<QToolBar>("TBToolbar1")->widgetForAction(action("TBSubmenuItem1")));
    ASSERT_NE(openButton, nullptr);
    // The button is split in two: a click on its main part triggers the action, and the arrow
    // beside it opens the menu.
    EXPECT_EQ(openButton->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_FALSE(child<QToolBar>("TBToolbar1")->isMovable());
}

TEST_F(MainFormTest, Shortcuts) {
    openWindow();
    EXPECT_EQ(action("BtnNew")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(action("TBSubmenuItem1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(action("BtnSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(action("BtnSaveAs")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(action("TBItem5")->shortcut(), QKeySequence(QStringLiteral("F9")));

    // Ctrl+N on a modified document asks the save-changes question.
    addItems(1);
    dialogs.answers.push_back(UserDialogs::Answer::Cancel);
    window->activateWindow();
    // Shortcuts reach only the active window, so the key press below would do nothing without this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    // Read without waiting: the shortcut triggers the action inside the key event, unlike a button
    // pressed by its mnemonic, which clicks a moment later.
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::YesNoCancel),
              QStringList{QStringLiteral("Möchten Sie die Änderungen speichern?")});
}

TEST_F(MainFormTest, PagesAndTheirTexts) {
    openWindow();
    auto* pages = child<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("&Menüstruktur"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Menü&einstellungen"));
    auto* settings = child<QTabWidget>("PageControl2");
    ASSERT_EQ(settings->count(), 3);
    EXPECT_EQ(settings->tabText(0), QStringLiteral("&Allgemein"));
    EXPECT_EQ(settings->tabText(1), QStringLiteral("&Layout"));
    EXPECT_EQ(settings->tabText(2), QStringLiteral("eigene &Variablen"));

    // The labels are collected as found among the children and then sorted, so the check does not
    // depend on the order in which the page creates them. The expected list has to be written in
    // sorted order.
    QStringList labels;
    for (QLabel* label : child<GeneralPage>("GeneralPage")->findChildren<QLabel*>()) {
        labels << label->text();
    }
    labels.sort();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Dateiendung:"), QStringLiteral("Dateiname:"),
                                   QStringLiteral("Vorlage(n):")}));
    EXPECT_EQ(child<QPushButton>("Button2")->text(), QStringLiteral("Durchsuchen..."));
    EXPECT_EQ(fileNameEdit()->toolTip(),
              QStringLiteral("Das fertige Menü wird unter diesem Dateinamen gespeichert."));
    EXPECT_EQ(
        extensionEdit()->toolTip(),
        QStringLiteral("Geben Sie hier die Endung an, die die Dateien mit den Untermenüs haben sollen.\n"
                       "Falls Sie keine Endung angeben, wird die Endung der Hauptdatei benutzt"));
    EXPECT_EQ(templateList()->toolTip(),
              QStringLiteral("Wählen Sie hier die Vorlage aus, aus der das Menü erstellt werden soll."));
    EXPECT_EQ(templateList()->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(MainFormTest, TemplateListLeavesOutDotFolders) {
    openWindow();
    QStringList names;
    for (int row = 0; row < templateList()->count(); ++row) {
        names << templateList()->item(row)->text();
    }
    // Sorted so that the order in which the folders are read does not matter; only the set of
    // names is checked here.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    // A new document names no template, so none may be preselected.
    EXPECT_TRUE(templateList()->selectedItems().isEmpty());
}

TEST_F(MainFormTest, TypingInFileNameEnablesSaveAtFirstKeystroke) {
    Tmainform& form = openWindow();
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    // One single key, followed at once by the checks: the document has to take the text with each
    // change and not only when the field loses the focus.
    QTest::keyClick(fileNameEdit(), Qt::Key_M);
    EXPECT_TRUE(action("BtnSave")->isEnabled());
    EXPECT_EQ(form.Document().GetSetting(ThwHTML::kSettingFilename), "m");
    QTest::keyClicks(fileNameEdit(), QStringLiteral("en"));
    // QTest::keyClicks is meant for plain ASCII text, so the umlaut is sent as a key event that
    // carries its own text.
    QTest::sendKeyEvent(QTest::Click, fileNameEdit(), Qt::Key_Udiaeresis, QStringLiteral("ü"),
                        Qt::NoModifier);
    QTest::keyClicks(fileNameEdit(), QStringLiteral(".htm"));
    // The document holds one byte per character: the ü is the single byte FC and not the two bytes
    // of UTF-8, which makes "menü.htm" eight bytes long.
    EXPECT_EQ(form.Document().GetSetting(ThwHTML::kSettingFilename), "men\xFC.htm");
    QTest::keyClicks(extensionEdit(), QStringLiteral(".html"));
    EXPECT_EQ(form.Document().GetSetting(ThwHTML::kSettingFileExt), ".html");
}

TEST_F(MainFormTest, FieldsRefuseCharactersAProjectCannotHold) {
    Tmainform& form = openWindow();
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QTest::keyClicks(fileNameEdit(), QStringLiteral("a"));
    // The arrow U+2192 has no place in a one-byte Western code page. It is typed between two
    // letters to show that it alone is dropped and that the field goes on accepting input.
    QTest::sendKeyEvent(QTest::Click, fileNameEdit(), Qt::Key_unknown, QStringLiteral("\u2192"),
                        Qt::NoModifier);
    QTest::keyClicks(fileNameEdit(), QStringLiteral("b"));
    EXPECT_EQ(fileNameEdit()->text(), QStringLiteral("ab"));
    // The field and the document have to agree; a character refused in one must not turn up in the
    // other.
    EXPECT_EQ(form.Document().GetSetting(ThwHTML::kSettingFilename), "ab");
}

TEST_F(MainFormTest, ChoosingATemplateStoresItAndAppliesItsVariables) {
    Tmainform& form = openWindow();
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    child<QTabWidget>("PageControl2")->setCurrentIndex(0);
    // value(0) gives a null pointer when nothing matches, which the next line turns into a failed
    // test instead of a crash.
    QListWidgetItem* beta = templateList()->findItems(QStringLiteral("Beta"), Qt::MatchExactly).value(0);
    ASSERT_NE(beta, nullptr);
    // The item's rectangle is in viewport coordinates, so the click has to go to the viewport and
    // not to the list itself.
    QTest::mouseClick(templateList()->viewport(), Qt::LeftButton, {},
                      templateList()->visualItemRect(beta).center());
    EXPECT_EQ(form.Document().GetSetting(ThwHTML::kSettingTemplate), "Beta");
    EXPECT_TRUE(form.Document().Modified());
    const TParseList& variables = form.Document().Variables();
    // The test adds no variable itself, so both come from choosing the set.
    ASSERT_EQ(variables.Count(), 2);
    EXPECT_EQ(variables.Entry(0).Name, "Breite");
    EXPECT_TRUE(variables.Entry(0).Data.Declared);
}

TEST_F(MainFormTest, NewAndLoadingRefillTheFieldsWithoutMarking) {
    Tmainform& form = openWindow();
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QTest::keyClicks(fileNameEdit(), QStringLiteral("alt.htm"));
    ASSERT_TRUE(form.Document().Modified());

    // The answer "No" discards the typed name, so the new document can start without a save
    // dialog.
    dialogs.answers.push_back(UserDialogs::Answer::No);
    form.BtnNewClick();
    EXPECT_TRUE(fileNameEdit()->text().isEmpty());
    // Emptying the field by program must not count as typing; otherwise a new document would be
    // marked as modified as soon as it appears.
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_FALSE(action("BtnSave")->isEnabled());

    const auto project = writeProject("geladen.pvb");
    form.openProject(qtPath(project));
    EXPECT_EQ(fileNameEdit()->text(), QStringLiteral("/srv/site/menu.htm"));
    EXPECT_EQ(extensionEdit()->text(), QStringLiteral(".html"));
    // Exactly one set has to be selected, which also makes front() below valid.
    ASSERT_EQ(templateList()->selectedItems().size(), 1);
    EXPECT_EQ(templateList()->selectedItems().front()->text(), QStringLiteral("Alpha"));
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_FALSE(action("BtnSave")->isEnabled());
    EXPECT_EQ(shownTitle(form), QStringLiteral("geladen.pvb - Pavonet"));
    // A single answer was queued and the new document used it up. Opening the project asks
    // nothing, because the document was unmodified by then.
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

TEST_F(MainFormTest, ProjectNamingATemplateSetNotInTheList) {
    Tmainform& form = openWindow();
    ProjectContent content;
    content.templateName = "Verschwunden";
    form.openProject(qtPath(writeProject("fremd.pvb", content)));
    // A set that is not installed selects nothing, but its name stays in the document. Were the
    // empty selection written back, opening and saving the project would lose the name.
    EXPECT_TRUE(templateList()->selectedItems().isEmpty());
    EXPECT_EQ(form.Document().GetSetting(ThwHTML::kSettingTemplate), "Verschwunden");
    EXPECT_FALSE(form.Document().Modified());
}

TEST_F(MainFormTest, TemplateMatchedWithoutRegardToCaseAndItsDeclarationsBelongToTheLoad) {
    Tmainform& form = openWindow();
    ProjectContent content;
    content.templateName = "BETA";
    form.openProject(qtPath(writeProject("beta.pvb", content)));
    // The project spells the set "BETA" and the folder is called "Beta"; the list shows the
    // folder's spelling.
    ASSERT_EQ(templateList()->selectedItems().size(), 1);
    EXPECT_EQ(templateList()->selectedItems().front()->text(), QStringLiteral("Beta"));
    // The variables that the set declares are added as part of opening the project, not as a
    // change of it.
    EXPECT_EQ(form.Document().Variables().Count(), 2);
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_FALSE(action("BtnSave")->isEnabled());
    EXPECT_EQ(shownTitle(form), QStringLiteral("beta.pvb - Pavonet"));
    // The refill stored nothing: the document keeps the name as the project spells it.
    EXPECT_EQ(form.Document().GetSetting(ThwHTML::kSettingTemplate), "BETA");
}

TEST_F(MainFormTest, CloseSequenceWritesEveryValueAndDeletesSurplusRecentFiles) {
    // Four recent files, two of which have gone: the list that closes holds two.
    const auto kept1 = writeProject("eins.pvb");
    const auto kept2 = writeProject("zwei.pvb");
    {
        // The inner block ends the life of this settings object, which writes its values out
        // before the window reads them.
        QSettings settings = programSettings();
        settings.setValue(QStringLiteral("RecentFiles/MRU1"), qtPath(kept1));
        settings.setValue(QStringLiteral("RecentFiles/MRU2"), qtPath(folder / "weg1.pvb"));
        settings.setValue(QStringLiteral("RecentFiles/MRU3"), qtPath(kept2));
        settings.setValue(QStringLiteral("RecentFiles/MRU4"), qtPath(folder / "weg2.pvb"));
    }
    Tmainform& form = openWindow();
    form.move(123, 77);
    // Choosing a recent file that no longer exists takes it off the list, so two such clicks bring
    // four entries down to two.
    form.TBMRUList1Click(qtPath(folder / "weg1.pvb"));
    form.TBMRUList1Click(qtPath(folder / "weg2.pvb"));
    ASSERT_EQ(form.recentFileList().count(), 2);
    // Opening a file moves it to the front: the remaining order "eins", "zwei" becomes "zwei",
    // "eins", which is what MRU1 and MRU2 are compared with below.
    dialogs.openChoices.push_back(qtPath(kept2));
    form.BtnOpenClick();
    // Taken while the window is still open; after closing, the stored values are compared with
    // these copies.
    const QPoint position = form.pos();
    const QSize frameSize = form.frameGeometry().size();
    const int layoutWidth = child<LayoutPage>("LayoutPage")->layoutWidth();
    closeWithoutQuestions();

    // A new settings object, opened after the window has closed, reads what the closing wrote.
    QSettings settings = programSettings();
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/Left")).toInt(), position.x());
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/Top")).toInt(), position.y());
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/LayoutWidth")).toInt(), layoutWidth);
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/ColVarNameWidth")).toInt(), 100);
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/ColVarTextWidth")).toInt(), 320);
    EXPECT_EQ(settings.value(QStringLiteral("RecentDir")).toString(),
              qtPath(folder.path()) + QLatin1Char('/'));
    EXPECT_EQ(settings.value(QStringLiteral("RecentFiles/MRU1")).toString(), qtPath(kept2));
    EXPECT_EQ(settings.value(QStringLiteral("RecentFiles/MRU2")).toString(), qtPath(kept1));
    // The third and fourth value were stored before this run. If closing left them, the next start
    // would bring back entries beyond the two that remain.
    EXPECT_FALSE(settings.contains(QStringLiteral("RecentFiles/MRU3")));
    EXPECT_FALSE(settings.contains(QStringLiteral("RecentFiles/MRU4")));
    // The main window stores its size and state with its position.
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/Width")).toInt(), frameSize.width());
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/Height")).toInt(), frameSize.height());
    EXPECT_EQ(settings.value(QStringLiteral("FormSettings/Windowstate")).toInt(), 2);
}

TEST_F(MainFormTest, StoredValuesAreAppliedAtStart) {
    const auto recent = writeProject("zuletzt.pvb");
    {
        QSettings settings = programSettings();
        settings.setValue(QStringLiteral("FormSettings/Left"), 41);
        settings.setValue(QStringLiteral("FormSettings/Top"), 52);
        settings.setValue(QStringLiteral("FormSettings/LayoutWidth"), 140);
        settings.setValue(QStringLiteral("FormSettings/Width"), 1200);
        settings.setValue(QStringLiteral("FormSettings/Height"), 700);
        settings.setValue(QStringLiteral("FormSettings/ColVarNameWidth"), 150);
        settings.setValue(QStringLiteral("FormSettings/ColVarTextWidth"), 250);
        settings.setValue(QStringLiteral("RecentDir"), QStringLiteral("/srv/projekte/"));
        settings.setValue(QStringLiteral("RecentFiles/MRU1"), qtPath(recent));
        // An empty value among the recent files has to be passed over; the menu below shows one
        // entry and not a blank second one.
        settings.setValue(QStringLiteral("RecentFiles/MRU2"), QString());
    }
    Tmainform& form = openWindow();
    // pos() is the corner of the frame, so position and size both refer to the outer frame.
    EXPECT_EQ(form.pos(), QPoint(41, 52));
    EXPECT_EQ(form.frameGeometry().size(), QSize(1200, 700));
    EXPECT_EQ(child<LayoutPage>("LayoutPage")->layoutWidth(), 140);
    EXPECT_EQ(child<VariablesPage>("VariablesPage")->columnWidth(0), 150);
    EXPECT_EQ(child<VariablesPage>("VariablesPage")->columnWidth(1), 250);
    EXPECT_EQ(form.RecentDir(), QStringLiteral("/srv/projekte/"));
    // The number in front of the path serves as mnemonic, so the first file can be chosen with the
    // key 1.
    EXPECT_EQ(recentMenuTexts(), QStringList{QStringLiteral("&1 ") + qtPath(recent)});
}

// A position stored while another screen was attached would put the window out of sight: it
// comes onto a screen instead.
TEST_F(MainFormTest, APositionOffEveryScreenBringsTheWindowOntoAScreen) {
    {
        QSettings settings = programSettings();
        // Far to the left and far below: both coordinates lie outside any usual arrangement of
        // screens.
        settings.setValue(QStringLiteral("FormSettings/Left"), -30000);
        settings.setValue(QStringLiteral("FormSettings/Top"), 90000);
    }
    Tmainform& form = openWindow();
    // The frame belongs to the window system and is reliable only once the window is on the
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect frame = form.frameGeometry();
    bool seen = false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Touching the usable area of one screen is enough. That area leaves out task bars and
        // panels, so a window hidden behind one of them would not count.
        seen = seen || screen->availableGeometry().intersects(frame);
    }
    EXPECT_TRUE(seen) << frame.x() << "," << frame.y();
}

TEST_F(MainFormTest, ValuesOfTheWrongTypeCountAsMissing) {
    {
        QSettings settings = programSettings();
        // Each value has a type that does not suit its key: a word where a number belongs, a list
        // for a width, raw bytes for a file name.
        settings.setValue(QStringLiteral("FormSettings/Left"), QStringLiteral("links"));
        settings.setValue(QStringLiteral("FormSettings/ColVarNameWidth"),
                          QStringList{QStringLiteral("1"), QStringLiteral("2")});
        settings.setValue(QStringLiteral("RecentFiles/MRU1"), QByteArray("\x01\x02"));
    }
    openWindow();
    // The default width of 100 shows that the list was ignored and not read as its first element,
    // which would give 1.
    EXPECT_EQ(child<VariablesPage>("VariablesPage")->columnWidth(0), 100);
    EXPECT_EQ(recentMenuTexts(), QStringList{QStringLiteral("(Leer)")});
}

TEST_F(MainFormTest, CancelInTheCloseQuestionKeepsWindowAndDocument) {
    Tmainform& form = openWindow();
    addItems(2);
    dialogs.answers.push_back(UserDialogs::Answer::Cancel);
    // close() returns false when the window refuses the close event, which is how Cancel reaches
    // the caller.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Document().Modified());
    // Three entries: the root and the two added items.
    EXPECT_EQ(form.Document().Tree().Count(), 3);
    // Nothing was written: closing was refused before the registry step.
    EXPECT_FALSE(programSettings().contains(QStringLiteral("FormSettings/Left")));
}

TEST_F(MainFormTest, ClosingAnUnmodifiedDocumentAsksNothing) {
    Tmainform& form = openWindow();
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(dialogs.calls.empty());
    // The window is destroyed here, so the reference above must not be used after this line.
    window.reset();
}

TEST_F(MainFormTest, VersionCheckOnlyWithALibraryThatExportsTheEntryPoint) {
    struct Row {
        QStringList folders;
        bool shown;
    };
    // In the last row both folders contain a library and the check is still missing: the first
    // library found decides, and the search does not go on to a later folder when the entry point
    // is absent.
    const Row rows[] = {
        {{}, false},
        {{companions("with-entry")}, true},
        {{companions("without-entry")}, false},
        {{companions("without-entry"), companions("with-entry")}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folders.join(QLatin1Char(';')).toStdString());
        openWindow(row.folders);
        // The button and its separator go together; a separator left alone would stand beside the
        // next one.
        EXPECT_EQ(action("TBItem6")->isVisible(), row.shown);
        EXPECT_EQ(action("TBSeparatorItem3")->isVisible(), row.shown);
        EXPECT_TRUE(action("TBItem7")->isVisible());
        closeWithoutQuestions();
        // The library has to be let go when the window closes. Still bound, the one from the
        // second row could make the button appear in the third.
        EXPECT_FALSE(versionLibraryBound());
    }
}

TEST_F(MainFormTest, VersionCheckCallsTheLibrary) {
    openWindow({companions("with-entry")});
    // Opening the same file a second time gives the test access to the library already loaded in
    // this process, so both see the same call counter.
    QLibrary standIn(companions("with-entry") + QStringLiteral("/quorvin.so"));
    const auto calls = reinterpret_cast<int (*)()>(standIn.resolve("quorvin_standin_calls"));
    ASSERT_NE(calls, nullptr);
    // The counter belongs to the library and may already have counted calls, so only the
    // difference is checked: from 4 it has to go to 5.
    const int before = calls();
    action("TBItem6")->trigger();
    EXPECT_EQ(calls(), before + 1);
}

TEST_F(MainFormTest, InfoCallsTheAboutLibraryWithTheProgramTitle) {
    openWindow({companions("with-entry")});
    QLibrary about(companions("with-entry") + QStringLiteral("/about.so"));
    // The record is kept inside the library and returned by pointer, so it shows the arguments of
    // the last call without any dialog being opened.
    const auto record = reinterpret_cast<AboutRecordFunction>(about.resolve("aboutlib_record"));
    ASSERT_NE(record, nullptr);
    const int before = record()->calls;
    // The caption names the document, the about box the program.
    window->openProject(qtPath(writeProject("titel.pvb")));
    action("TBItem7")->trigger();
    EXPECT_EQ(record()->calls, before + 1);
    EXPECT_EQ(record()->title, "Pavonet 2.5");
    EXPECT_EQ(record()->texts[0], "");
    // The window handle is passed as a plain integer, so it is converted to the same type for the
    // comparison.
    EXPECT_EQ(record()->applicationWindow, static_cast<std::uintptr_t>(window->winId()));
    EXPECT_NE(record()->icon, 0U);
    // The built-in text is only the fallback; it must not appear in addition when the library was
    // called.
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Message), 0);
}

TEST_F(MainFormTest, InfoWithoutTheLibraryShowsTheBuiltInText) {
    // No folder is given, so no about library is found and the text has to come from the program
    // itself.
    openWindow();
    action("TBItem7")->trigger();
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Message), QStringList{builtInAboutText()});
}

TEST_F(MainFormTest, CommandLineProjectOpensAsOpenWould) {
    const auto project = writeProject("kommandozeile.pvb");
    Tmainform& form = openWindow();
    const QString before = QDir::currentPath();
    // The project is named by a relative path, as on a command line, and therefore resolved
    // against the current folder.
    QDir::setCurrent(qtPath(folder.path()));
    form.openProject(QStringLiteral("kommandozeile.pvb"));
    // Restored at once, because the current folder belongs to the whole process and later tests
    // would inherit it.
    QDir::setCurrent(before);
    // The stored name is absolute, so it stays valid although the current folder has changed back
    // since.
    EXPECT_EQ(form.CurrentFile(), qtPath(project));
    EXPECT_EQ(form.RecentDir(), qtPath(folder.path()) + QLatin1Char('/'));
    EXPECT_EQ(shownTitle(form), QStringLiteral("kommandozeile.pvb - Pavonet"));
    EXPECT_EQ(form.Document().Tree().Count(), 2);
}

// Renders the window and checks that every text fits its control.
TEST_F(MainFormTest, ScreenshotShowsEveryTextWhole) {
    Tmainform& form = openWindow({companions("with-entry")});
    form.openProject(
        qtPath(writeProject("site.pvb", ProjectContent{"Beta", "/srv/site/menu.htm", ".htm", 3})));
    // No item under the pointer is highlighted in the picture.
    QCursor::setPos(form.mapToGlobal(QPoint(form.width() + 200, form.height() + 200)));
    // Moving the real pointer away is not enough for every control, so a move inside the status
    // bar is also sent to the window itself.
    QTest::mouseMove(form.statusBar(), QPoint(form.statusBar()->width() - 2, 2));
    QApplication::processEvents();
    for (int page = 0; page < 2; ++page) {
        child<QTabWidget>("PageControl1")->setCurrentIndex(page);
        child<QTabWidget>("PageControl2")->setCurrentIndex(0);
        QApplication::processEvents();
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            if (!widget->isVisible()) {
                continue;
            }
            SCOPED_TRACE(widget->objectName().toStdString() + " " + widget->metaObject()->className());
            if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
                for (int tab = 0; tab < tabs->count(); ++tab) {
                    // A tab bar paints its own texts, so each tab is measured here. The text still
                    // contains the ampersand of the mnemonic, which makes the required width
                    // slightly larger than what is drawn.
                    EXPECT_GE(tabs->tabRect(tab).width(),
                              tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)));
                    // A tab reaching beyond the right edge of the bar would be cut off or have to
                    // be scrolled to.
                    EXPECT_LE(tabs->tabRect(tab).right(), tabs->width());
                }
            } else {
                expectTextFits(widget);
            }
        }
        QDir().mkpath(QStringLiteral(PAVONET_SCREENSHOT_DIR));
        const QString name =
            page == 0 ? QStringLiteral("mainwindow.png") : QStringLiteral("mainwindow-allgemein.png");
        // The checks above do not end the test, so the picture is saved even when a text does not
        // fit, and it then shows where.
        EXPECT_TRUE(form.grab().save(QStringLiteral(PAVONET_SCREENSHOT_DIR "/") + name));
    }
}

// The example project with the template sets and the version-check library of the build, as
// "pavonet examples/site.pvb" opens it.
TEST_F(MainFormTest, OpensTheExampleWithTheShippedPartsOfTheBuild) {
    const std::filesystem::path bin = PAVONET_BIN_DIR;
    const std::filesystem::path example = exampleProject();
    // The library and the template sets are built before any GUI test, the example is a source:
    // none of them may be missing.
    ASSERT_TRUE(std::filesystem::is_regular_file(bin / "quorvin.so")) << bin;
    ASSERT_TRUE(std::filesystem::is_directory(bin / "templates")) << bin;
    ASSERT_TRUE(std::filesystem::is_regular_file(example)) << example;
    // Set before the window opens, so that its list shows the sets of the build instead of the
    // test's "Alpha" and "Beta".
    templates = bin / "templates";
    Tmainform& form = openWindow({qtPath(bin)});
    EXPECT_TRUE(action("TBItem6")->isVisible());
    form.openProject(qtPath(example));
    // Opening the example must not raise a single dialog. If it does, the texts of the messages
    // are printed to show the cause.
    EXPECT_TRUE(dialogs.calls.empty())
        << dialogs.texts(ScriptedDialogs::Kind::Message).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shownTitle(form), QStringLiteral("site.pvb - Pavonet"));
    EXPECT_GT(form.Document().Tree().Count(), 1);
    ASSERT_EQ(templateList()->selectedItems().size(), 1);
    // The selected name has to equal the stored one in its exact spelling, although a different
    // case would be matched as well.
    EXPECT_EQ(templateList()->selectedItems().front()->text().toStdString(),
              form.Document().GetSetting(ThwHTML::kSettingTemplate));
    QTest::mouseMove(form.statusBar(), QPoint(form.statusBar()->width() - 2, 2));
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(PAVONET_SCREENSHOT_DIR));
    EXPECT_TRUE(form.grab().save(QStringLiteral(PAVONET_SCREENSHOT_DIR "/example.png")));
}

TEST_F(MainFormTest, BrowseChoosesTheOutputFileName) {
    Tmainform& form = openWindow();
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QTest::keyClicks(fileNameEdit(), QStringLiteral("/srv/alt/menu.htm"));
    const auto chosen = folder / "neu" / "index.html";
    // Two answers for two clicks: the first stands for a cancelled dialog and has to leave the
    // field alone, the second supplies a file.
    dialogs.saveChoices = {std::nullopt, UserDialogs::SaveChoice{qtPath(chosen), 1}};
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    EXPECT_EQ(fileNameEdit()->text(), QStringLiteral("/srv/alt/menu.htm"));
    // The dialog starts in the folder of the name already in the field: "/srv/alt/menu.htm" gives
    // "/srv/alt".
    EXPECT_EQ(dialogs.lastSaveRequest.folder, QStringLiteral("/srv/alt"));
    EXPECT_EQ(dialogs.lastSaveRequest.filter,
              QStringLiteral("HTML (*.htm, *html)|*.htm; *.html|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(dialogs.lastSaveRequest.defaultSuffix, QStringLiteral("htm"));
    EXPECT_FALSE(dialogs.lastSaveRequest.onFileTypeChange);
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    EXPECT_EQ(fileNameEdit()->text(), qtPath(chosen));
    // Choosing a file has to reach the document too, just as typing into the field does.
    EXPECT_EQ(form.Document().GetSetting(ThwHTML::kSettingFilename), chosen.string());
}

TEST_F(MainFormTest, SaveShowsItsGreyPictureWhileDisabled) {
    openWindow();
    const QIcon icon = action("BtnSave")->icon();
    const QImage disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
    // Both pictures are requested at 24 by 24 pixels, since images of different sizes are never
    // equal. Equality shows that the disabled state uses its own picture and not a grey version
    // that Qt derives from the normal one.
    EXPECT_EQ(disabled, toolbarIcon(ToolbarPicture::SaveDisabled).pixmap(QSize(24, 24)).toImage());
    // Guards against a pass in which the enabled and the disabled state look the same.
    EXPECT_NE(disabled, icon.pixmap(QSize(24, 24), QIcon::Normal).toImage());
}
