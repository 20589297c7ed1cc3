// The document commands on the real window: the save-changes question, the level question loop,
// "Speichern als" with the file types, "Öffnen" and the recent files; and the real dialogs.
#include "englishfixture.h"
#include "mainformfixture.h"

#include "qtryexpect.h"
#include "qtuserdialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The question asked when a menu is too deep for the chosen file type. The tests compare it word
// for word.
const QString levelQuestion = QStringLiteral(
    "Diese Datei enthält mehr Ebenen, als es das verwendete Format erlaubt. Wollen Sie die Datei "
    "in einem anderen Format speichern?");

// The answer a scripted save dialog gives. The type counts from 1 in the order of the dialog's
// filter: 1 is binary V1.1, 2 the other binary format, 3 the text format.
UserDialogs::SaveChoice saveAs(const std::filesystem::path& path, int type) {
    return {qtPath(path), type};
}

} // namespace

// Savepvb replaces one project extension by the other, whatever its case, and appends to a name
// with any other extension or none. An empty field stays empty, and the dot in the folder of
// "/a.b/menu" does not count as an extension.
TEST(Savepvb, FileNameFieldFollowsTheFileType) {
    struct Row {
        QString field;
        int type;
        QString expected;
    };
    const Row rows[] = {
        {QStringLiteral("menu.pvb"), 3, QStringLiteral("menu.pvf")},
        {QStringLiteral("menu.txt"), 3, QStringLiteral("menu.txt.pvf")},
        {QString(), 3, QString()},
        {QStringLiteral("menu.pvf"), 1, QStringLiteral("menu.pvb")},
        {QStringLiteral("menu.pvf"), 2, QStringLiteral("menu.pvb")},
        {QStringLiteral("MENU.PVF"), 1, QStringLiteral("MENU.pvb")},
        {QStringLiteral("menu"), 3, QStringLiteral("menu.pvf")},
        {QStringLiteral("/a.b/menu"), 1, QStringLiteral("/a.b/menu.pvb")},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Tmainform::Savepvb(row.field, row.type), row.expected)
            << row.field.toStdString() << " " << row.type;
    }
}

TEST_F(MainFormTest, RealSaveDialogRewritesTheFileNameOnATypeChange) {
    useLanguage(Language::German);
    QtUserDialogs real;
    UserDialogs::SaveRequest request;
    request.title = QStringLiteral("Speichern unter");
    request.folder = qtPath(folder.path());
    request.filter = QStringLiteral(
        "Pavonet Binary File V1.1(*.pvb)|*.pvb|Pavonet Binary File (*.pvb)|*.pvb|Pavonet File (*.pvf)|*.pvf");
    request.fileType = 1;
    request.defaultSuffix = QStringLiteral("pvb");
    // The same function the table test above calls directly; here the real dialog has to call it
    // whenever the type changes.
    request.onFileTypeChange = &Tmainform::Savepvb;

    QStringList seen;
    QStringList typeTexts;
    // The steps are registered first, because chooseSaveFile blocks until the dialog is closed;
    // they run while it is open and fill the two lists captured by reference.
    whenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // These are the object names Qt gives the fields of its own file dialog. A native dialog
        // has no such child widgets, and the assertions below would stop the steps.
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(field, nullptr);
        ASSERT_NE(types, nullptr);
        for (int index = 0; index < types->count(); ++index) {
            typeTexts << types->itemText(index);
        }
        // The user picks a type with the keyboard, as from the list.
        const auto chooseType = [&](int type) {
            types->setFocus();
            // The type counts from 1 and the list from 0. Keys are used because setCurrentIndex
            // does not emit activated(), the signal of a choice by the user. The type must be in
            // the list, or the loop never ends.
            while (types->currentIndex() < type - 1) {
                QTest::keyClick(types, Qt::Key_Down);
            }
            while (types->currentIndex() > type - 1) {
                QTest::keyClick(types, Qt::Key_Up);
            }
        };
        field->setText(QStringLiteral("menu.pvb"));
        chooseType(3);
        seen << field->text();
        // The type is still 3 here, so it goes to 1 first to make the second choice a real change.
        // Both ways lead through type 2, yet in the end the name carries just one added ".pvf".
        field->setText(QStringLiteral("menu.txt"));
        chooseType(1);
        chooseType(3);
        seen << field->text();
        field->clear();
        chooseType(1);
        seen << field->text();
        field->setText(QStringLiteral("menu.pvf"));
        chooseType(2);
        seen << field->text();
        // Return accepts the dialog with "menu.pvb" in the field and type 2 selected, which is the
        // choice checked below.
        QTest::keyClick(field, Qt::Key_Return);
    });
    const std::optional<UserDialogs::SaveChoice> choice = real.chooseSaveFile(nullptr, request);
    // The filter is a chain of description and pattern pairs parted by "|"; the list shows the
    // descriptions only.
    EXPECT_EQ(typeTexts, (QStringList{QStringLiteral("Pavonet Binary File V1.1(*.pvb)"),
                                      QStringLiteral("Pavonet Binary File (*.pvb)"),
                                      QStringLiteral("Pavonet File (*.pvf)")}));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("menu.pvf"), QStringLiteral("menu.txt.pvf"), QString(),
                                 QStringLiteral("menu.pvb")}));
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->path, qtPath(folder / "menu.pvb"));
    // Types 1 and 2 share the pattern *.pvb, so the file name cannot tell them apart; the type has
    // to come from the position in the list.
    EXPECT_EQ(choice->fileType, 2);
}

// "Alle Dateien (*.*)" means every file, one without an extension too.
TEST_F(MainFormTest, RealOpenDialogShowsEveryFileUnderAllFiles) {
    // The files get a folder of their own, so that the dialog lists nothing but these three.
    folder.write("projekte/menu.pvb", "x");
    folder.write("projekte/notiz.txt", "x");
    folder.write("projekte/ohne-endung", "x");
    QtUserDialogs real;
    whenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(types, nullptr);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(field, nullptr);
        // Reads the names below the folder the view shows. They are sorted and joined, so that the
        // comparison does not depend on the order in the view.
        const auto shown = [view] {
            QStringList names;
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row) {
                names << view->model()->index(row, 0, root).data().toString();
            }
            names.sort();
            return names.join(QLatin1Char(' ')).toStdString();
        };
        // Qt reads the folder in the background and the list may still be empty at first, hence
        // the check that tries again. Under the first filter only the project is listed.
        TRY_EXPECT_EQ(shown(), std::string("menu.pvb"));
        types->setFocus();
        while (types->currentIndex() < 3) {
            QTest::keyClick(types, Qt::Key_Down);
        }
        EXPECT_EQ(types->currentText(), QStringLiteral("Alle Dateien (*.*)"));
        // Taken literally, *.* asks for a dot in the name. "ohne-endung" has none, so it is the
        // file that shows whether the pattern is treated as "all files".
        TRY_EXPECT_EQ(shown(), std::string("menu.pvb notiz.txt ohne-endung"));
        field->setText(QStringLiteral("ohne-endung"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    const QString chosen = real.chooseOpenFile(
        nullptr, QStringLiteral("Öffnen"), qtPath(folder / "projekte"),
        QStringLiteral(
            "Alle unterstützten Formate (*.pvb;*.pvf)|*.pvb;*.pvf|Pavonet Binary File (*.pvb)|*.pvb|"
            "Pavonet File (*.pvf)|*.pvf|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(chosen, qtPath(folder / "projekte" / "ohne-endung"));
}

TEST_F(MainFormTest, RealQuestionsHaveTheButtonsOfTheProgramsLanguage) {
    const struct {
        Language language;
        QStringList buttons; // sorted
    } cases[] = {
        {Language::German, {QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("Abbrechen")}},
        {Language::English, {QStringLiteral("&No"), QStringLiteral("&Yes"), QStringLiteral("Cancel")}},
    };
    // A new dialog object and a new button list in each round, so that no text of the previous
    // language is left over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language == Language::German ? "German" : "English");
        useLanguage(c.language);
        QtUserDialogs real;
        QStringList buttons;
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            // Clicking No closes the box, which lets the blocking call below return Answer::No.
            // Without a click the test would hang there.
            box->button(QMessageBox::No)->click();
        });
        EXPECT_EQ(real.askYesNoCancel(nullptr, QStringLiteral("Möchten Sie die Änderungen speichern?")),
                  UserDialogs::Answer::No);
        // The order of the buttons in a message box depends on the platform, so both sides are
        // compared sorted.
        buttons.sort();
        EXPECT_EQ(buttons, c.buttons);
    }
    // The last round ran in English, while the texts expected by the other tests here are German.
    useLanguage(Language::German);
}

TEST_F(MainFormTest, SaveOfANeverSavedDocumentRunsSaveAsWithTheFirstType) {
    Tmainform& form = openWindow();
    addItems(1);
    const auto target = folder / "menu.pvb";
    // The dialogs answer at once from these queues, so every choice must be queued before the
    // command that asks for it.
    dialogs.saveChoices.push_back(saveAs(target, 1));
    form.BtnSaveClick();
    ASSERT_EQ(dialogs.count(ScriptedDialogs::Kind::SaveFile), 1);
    EXPECT_EQ(dialogs.lastSaveRequest.fileType, 1);
    EXPECT_EQ(dialogs.lastSaveRequest.defaultSuffix, QStringLiteral("pvb"));
    EXPECT_EQ(
        dialogs.lastSaveRequest.filter,
        QStringLiteral("Pavonet Binary File V1.1(*.pvb)|*.pvb|Pavonet Binary File (*.pvb)|*.pvb|Pavonet File "
                       "(*.pvf)|*.pvf"));
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(form.CurrentFile(), qtPath(target));
    EXPECT_EQ(form.CurrentFormat(), 1);
    // The folder is kept with a slash at its end, the same form in which the open dialog receives
    // it later.
    EXPECT_EQ(form.RecentDir(), qtPath(folder.path()) + QLatin1Char('/'));
    EXPECT_EQ(form.recentFileList().entries(), QStringList{qtPath(target)});
    EXPECT_EQ(shownTitle(form), QStringLiteral("menu.pvb - Pavonet"));
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_FALSE(action("BtnSave")->isEnabled());
}

TEST_F(MainFormTest, SaveWritesTheCurrentFileWithoutDialogAndLeavesRecentFilesAlone) {
    Tmainform& form = openWindow();
    const auto project = writeProject("text.pvf", {}, FormatText);
    form.openProject(qtPath(project));
    ASSERT_EQ(form.CurrentFormat(), 3);
    // Opening the project has just put it on the list. Emptied here, the list shows whether saving
    // adds an entry: it must stay empty.
    form.recentFileList().setEntries({});
    // Two levels still fit the text format; a third would bring up the level question, and the
    // save would no longer run without a dialog.
    addItems(2);
    form.BtnSaveClick();
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_EQ(form.recentFileList().count(), 0);
    EXPECT_EQ(shownTitle(form), QStringLiteral("text.pvf - Pavonet"));
}

TEST_F(MainFormTest, LevelQuestionLoop) {
    Tmainform& form = openWindow();
    addItems(3);
    const auto text = folder / "tief.pvf";
    const auto binary = folder / "tief.pvb";

    // No: the save is cancelled and nothing is written.
    dialogs.saveChoices.push_back(saveAs(text, 3));
    // The answer ends the loop after a single question, so the save dialog is not shown again.
    dialogs.answers = {UserDialogs::Answer::No};
    form.BtnSaveAsClick();
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::YesNo), QStringList{levelQuestion});
    EXPECT_FALSE(std::filesystem::exists(text));
    EXPECT_TRUE(form.CurrentFile().isEmpty());
    EXPECT_TRUE(form.Document().Modified());

    // Yes: the dialog offers V1.1 and the name with ".pvb"; the text type again brings the
    // question back; Yes and V1.1 save.
    dialogs.calls.clear();
    // Three save dialogs with a question after each of the first two. The first two choices name
    // the text file again on purpose, against what the dialog offers the second time.
    dialogs.saveChoices = {saveAs(text, 3), saveAs(text, 3), saveAs(binary, 1)};
    dialogs.answers = {UserDialogs::Answer::Yes, UserDialogs::Answer::Yes};
    form.BtnSaveAsClick();
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::YesNo), (QStringList{levelQuestion, levelQuestion}));
    // The calls hold questions and save dialogs mixed in the order they came; only the save
    // dialogs are wanted, so that saves[1] is the one after the first Yes.
    std::vector<ScriptedDialogs::Call> saves;
    for (const auto& call : dialogs.calls) {
        if (call.kind == ScriptedDialogs::Kind::SaveFile) {
            saves.push_back(call);
        }
    }
    ASSERT_EQ(saves.size(), 3U);
    EXPECT_EQ(saves[1].fileType, 1);
    EXPECT_EQ(saves[1].fileName, qtPath(binary));
    EXPECT_EQ(saves[2].fileType, 1);
    EXPECT_TRUE(std::filesystem::exists(binary));
    EXPECT_FALSE(std::filesystem::exists(text));
    EXPECT_EQ(form.CurrentFile(), qtPath(binary));
    EXPECT_EQ(form.CurrentFormat(), 1);
    EXPECT_EQ(shownTitle(form), QStringLiteral("tief.pvb - Pavonet"));
    // A leftover choice or answer would mean that the loop ended sooner than described.
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

TEST_F(MainFormTest, ShallowMenusSaveInEveryFormatWithoutTheLevelQuestion) {
    Tmainform& form = openWindow();
    // Two levels are the deepest menu the text type takes without asking; the test above uses
    // three.
    addItems(2);
    dialogs.saveChoices.push_back(saveAs(folder / "flach.pvf", 3));
    form.BtnSaveAsClick();
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::YesNo), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "flach.pvf"));
    EXPECT_EQ(form.CurrentFormat(), 3);
}

TEST_F(MainFormTest, OverwriteQuestionGuardsAnExistingFile) {
    Tmainform& form = openWindow();
    // The content is no project, so any save that gets through shows in the bytes.
    const auto existing = folder.write("alt.pvb", "bisherige Bytes");
    addItems(1);
    dialogs.saveChoices.push_back(saveAs(existing, 1));
    dialogs.answers.push_back(UserDialogs::Answer::No);
    form.BtnSaveAsClick();
    EXPECT_EQ(
        dialogs.texts(ScriptedDialogs::Kind::YesNo),
        QStringList{QStringLiteral("Soll die bereits existierende Datei \"alt.pvb\" überschrieben werden?")});
    EXPECT_EQ(TempDir::read(existing), "bisherige Bytes");
    EXPECT_TRUE(form.CurrentFile().isEmpty());

    // The same choice once more; this time the Yes lets the save replace the file and the document
    // takes its name.
    dialogs.saveChoices.push_back(saveAs(existing, 1));
    dialogs.answers.push_back(UserDialogs::Answer::Yes);
    form.BtnSaveAsClick();
    EXPECT_NE(TempDir::read(existing), "bisherige Bytes");
    EXPECT_EQ(form.CurrentFile(), qtPath(existing));
}

TEST_F(MainFormTest, SaveChangesQuestionNamesTheFile) {
    Tmainform& form = openWindow();
    addItems(1);
    // Two commands use these up: Cancel stops "Neu", so the document is still modified when
    // openProject asks, and No lets the project load.
    dialogs.answers = {UserDialogs::Answer::Cancel, UserDialogs::Answer::No};
    form.BtnNewClick();
    form.openProject(qtPath(writeProject("benannt.pvb")));
    addItems(1);
    dialogs.answers.push_back(UserDialogs::Answer::Cancel);
    // The document has a file name by now, so the third question names it; the first two were
    // asked for a document without one.
    form.BtnNewClick();
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::YesNoCancel),
              (QStringList{QStringLiteral("Möchten Sie die Änderungen speichern?"),
                           QStringLiteral("Möchten Sie die Änderungen speichern?"),
                           QStringLiteral("Möchten Sie Änderungen in \"benannt.pvb\" speichern?")}));
}

// Every command that replaces the document, and closing, with a modified document: Cancel keeps
// it; not modified, nothing is asked.
TEST_F(MainFormTest, CancelKeepsTheDocumentForEveryCommand) {
    // A file that exists, so that the recent-files command would really have something to load if
    // Cancel did not stop it.
    const auto other = writeProject("anderes.pvb");
    struct Row {
        const char* name;
        std::function<void(Tmainform&)> command;
    };
    const Row rows[] = {
        {"Neu", [](Tmainform& form) { form.BtnNewClick(); }},
        {"Öffnen", [](Tmainform& form) { form.BtnOpenClick(); }},
        {"Zuletzt", [&](Tmainform& form) { form.TBMRUList1Click(qtPath(other)); }},
        {"Schließen", [](Tmainform& form) { EXPECT_FALSE(form.close()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each command gets a window and a modified document of its own, as the previous round has
        // closed its window.
        Tmainform& form = openWindow();
        addItems(2);
        dialogs.calls.clear();
        dialogs.answers.push_back(UserDialogs::Answer::Cancel);
        row.command(form);
        EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::YesNoCancel), 1);
        // The question comes before the open dialog, so after Cancel the user is not asked for a
        // file at all.
        EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::OpenFile), 0);
        // Count() includes the root: root and two added items make 3.
        EXPECT_EQ(form.Document().Tree().Count(), 3);
        EXPECT_TRUE(form.Document().Modified());
        EXPECT_TRUE(form.isVisible());
        closeWithoutQuestions();
    }
}

TEST_F(MainFormTest, AnUnmodifiedDocumentIsReplacedWithoutQuestion) {
    const auto project = writeProject("ohnefrage.pvb");
    Tmainform& form = openWindow();
    dialogs.openChoices.push_back(qtPath(project));
    form.BtnOpenClick();
    form.BtnNewClick();
    // "Neu" has cleared the current file, so the entry is loaded again here; for the project that
    // is open, the click would do nothing.
    form.TBMRUList1Click(qtPath(project));
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::YesNoCancel), 0);
    EXPECT_EQ(form.CurrentFile(), qtPath(project));
}

TEST_F(MainFormTest, YesFollowedByNoSaveStopsTheCommand) {
    Tmainform& form = openWindow();
    form.openProject(qtPath(writeProject("flach.pvf", {}, FormatText)));
    // Three levels in a project that was loaded as text: saving it under its own name and format
    // now brings up the level question.
    addItems(3);
    // Yes to saving, then No to the level question: nothing is saved and the changes stay.
    dialogs.answers = {UserDialogs::Answer::Yes, UserDialogs::Answer::No};
    form.BtnNewClick();
    EXPECT_TRUE(dialogs.allAnswersUsed());
    EXPECT_EQ(form.CurrentFile(), qtPath(folder / "flach.pvf"));
    EXPECT_TRUE(form.Document().Modified());
    // Root, the item of the project and the three added ones: 5. Had "Neu" gone on, only the root
    // would be left.
    EXPECT_EQ(form.Document().Tree().Count(), 5);
}

TEST_F(MainFormTest, YesSavesBeforeTheCommandGoesOn) {
    Tmainform& form = openWindow();
    const auto project = writeProject("erst.pvb");
    form.openProject(qtPath(project));
    addItems(2);
    dialogs.answers = {UserDialogs::Answer::Yes};
    form.BtnNewClick();
    EXPECT_TRUE(form.CurrentFile().isEmpty());
    // A new document holds the root only.
    EXPECT_EQ(form.Document().Tree().Count(), 1);
    // The saved project holds the items added before "Neu".
    form.openProject(qtPath(project));
    // Root, the item the project was written with and the two added before saving: 4.
    EXPECT_EQ(form.Document().Tree().Count(), 4);
}

TEST_F(MainFormTest, OpenUsesItsFilterAndTheRecentFolder) {
    const auto project = writeProject("offen.pvf", {}, FormatText);
    {
        // The block ends before the window is created: its closing destroys the QSettings object,
        // which writes the value, and the window then finds it.
        QSettings settings = programSettings();
        settings.setValue(QStringLiteral("RecentDir"), qtPath(folder.path()) + QLatin1Char('/'));
    }
    Tmainform& form = openWindow();
    dialogs.openChoices.push_back(qtPath(project));
    form.BtnOpenClick();
    ASSERT_EQ(dialogs.calls.size(), 1U);
    EXPECT_EQ(dialogs.calls[0].folder, qtPath(folder.path()) + QLatin1Char('/'));
    EXPECT_EQ(dialogs.calls[0].filter,
              QStringLiteral(
                  "Alle unterstützten Formate (*.pvb;*.pvf)|*.pvb;*.pvf|Pavonet Binary File (*.pvb)|*.pvb|"
                  "Pavonet File (*.pvf)|*.pvf|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(form.CurrentFile(), qtPath(project));
    EXPECT_EQ(form.CurrentFormat(), 3);
    EXPECT_EQ(shownTitle(form), QStringLiteral("offen.pvf - Pavonet"));
    EXPECT_EQ(form.recentFileList().entries(), QStringList{qtPath(project)});

    // "Neu" returns to the program's title and the first format.
    form.BtnNewClick();
    EXPECT_EQ(shownTitle(form), QStringLiteral("Pavonet"));
    EXPECT_EQ(form.CurrentFormat(), 1);
    EXPECT_TRUE(form.CurrentFile().isEmpty());
}

// The caption and the application title (what the task bar and the message boxes show) change
// together; the window gives the program's title back when it goes.
TEST_F(MainFormTest, CaptionAndApplicationTitleFollowTheProject) {
    Tmainform& form = openWindow();
    // Checks both titles together, as a command that changed only one of them would go unnoticed
    // otherwise. Plain strings make a failure readable.
    const auto expectTitle = [&](const QString& title) {
        EXPECT_EQ(shownTitle(form).toStdString(), title.toStdString());
        EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), title.toStdString());
    };
    expectTitle(QStringLiteral("Pavonet"));
    form.openProject(qtPath(writeProject("menu.pvb")));
    expectTitle(QStringLiteral("menu.pvb - Pavonet"));
    addItems(1);
    // The modified mark, on the task bar and in message boxes too.
    expectTitle(QStringLiteral("menu.pvb* - Pavonet"));
    // The menu is only one level deep, so changing to the text type raises no question and one
    // queued choice is enough.
    dialogs.saveChoices.push_back(saveAs(folder / "anders.pvf", 3));
    form.BtnSaveAsClick();
    expectTitle(QStringLiteral("anders.pvf - Pavonet"));
    addItems(1);
    form.BtnSaveClick();
    expectTitle(QStringLiteral("anders.pvf - Pavonet"));
    form.BtnNewClick();
    expectTitle(QStringLiteral("Pavonet"));
    form.openProject(qtPath(folder / "anders.pvf"));
    expectTitle(QStringLiteral("anders.pvf - Pavonet"));
    // The about box keeps the program's own title.
    EXPECT_EQ(form.ProgramTitle(), QStringLiteral("Pavonet"));
    // Destroys the window as well, which the last check needs: the application title is expected
    // back without the project's name once the window is gone.
    closeWithoutQuestions();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Pavonet"));
}

// A failed load keeps what was read and joins the recent files, but the document does not take
// the file's name: "Speichern" asks for one, so the damaged file is never overwritten unasked.
TEST_F(MainFormTest, AFailedLoadDoesNotTakeTheFileName) {
    // Plain text instead of a project, so the load already fails at recognising the file.
    const auto broken = folder.write("kaputt.pvb", "keine Projektdatei");
    Tmainform& form = openWindow();
    form.openProject(qtPath(broken));
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Message),
              QStringList{QStringLiteral("kaputt.pvb: Diese Datei ist kein Pavonet-Projekt.")});
    EXPECT_TRUE(form.CurrentFile().isEmpty());
    EXPECT_EQ(shownTitle(form), QStringLiteral("Unbenannt (kaputt.pvb nicht geladen) - Pavonet"));
    EXPECT_EQ(form.recentFileList().entries(), QStringList{qtPath(broken)});
}

TEST_F(MainFormTest, RecentEntryOfTheOpenDocumentDoesNothing) {
    const auto project = writeProject("offen.pvb");
    Tmainform& form = openWindow();
    form.openProject(qtPath(project));
    // The document is modified, so loading the entry again would have to ask about the changes. No
    // dialog at all shows that the click ends before that.
    addItems(1);
    form.TBMRUList1Click(qtPath(project));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_TRUE(form.Document().Modified());
    EXPECT_EQ(form.Document().Tree().Count(), 3);
}

TEST_F(MainFormTest, AFifthProjectPushesTheOldestOut) {
    Tmainform& form = openWindow();
    std::vector<QString> projects;
    // Each opened project goes to the front. After five the list is p5, p4, p3, p2, and p1 has
    // dropped out, since four entries are kept.
    for (int number = 1; number <= 5; ++number) {
        projects.push_back(qtPath(writeProject("p" + std::to_string(number) + ".pvb")));
        form.openProject(projects.back());
    }
    EXPECT_EQ(form.recentFileList().entries(),
              (QStringList{projects[4], projects[3], projects[2], projects[1]}));
    // Chosen from the menu, a listed project moves to the top.
    QAction* third = nullptr;
    for (QAction* entry : child<QMenu>("TBMRUList1")->actions()) {
        // The action's data holds the bare path. Its text cannot be compared directly, as it
        // begins with the number of the entry.
        if (entry->data().toString() == projects[2]) {
            third = entry;
        }
    }
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->text(), QStringLiteral("&3 ") + projects[2]);
    // p3 moves from third place to the top and the others close up behind it: p3, p5, p4, p2. The
    // menu is numbered anew to match.
    third->trigger();
    EXPECT_EQ(form.CurrentFile(), projects[2]);
    EXPECT_EQ(form.recentFileList().entries(),
              (QStringList{projects[2], projects[4], projects[3], projects[1]}));
    EXPECT_EQ(recentMenuTexts().value(0), QStringLiteral("&1 ") + projects[2]);
}

TEST_F(MainFormTest, AMissingRecentFileIsRemovedWithItsMessage) {
    const auto gone = folder / "verschwunden.pvb";
    {
        QSettings settings = programSettings();
        // Written straight into the settings before the window exists, as a file that was never
        // there cannot get on the list by being opened.
        settings.setValue(QStringLiteral("RecentFiles/MRU1"), qtPath(gone));
    }
    Tmainform& form = openWindow();
    // The window lists the entry without looking for the file; that it is missing comes out only
    // when the entry is chosen.
    ASSERT_EQ(recentMenuTexts(), QStringList{QStringLiteral("&1 ") + qtPath(gone)});
    child<QMenu>("TBMRUList1")->actions().front()->trigger();
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Message),
              QStringList{QStringLiteral("Datei wurde nicht gefunden!")});
    EXPECT_EQ(form.recentFileList().count(), 0);
    // An empty list still shows one entry in its menu, a placeholder.
    EXPECT_EQ(recentMenuTexts(), QStringList{QStringLiteral("(Leer)")});
    EXPECT_TRUE(form.CurrentFile().isEmpty());
    EXPECT_EQ(shownTitle(form), QStringLiteral("Pavonet"));
}

TEST(RecentFiles, DuplicatesWithoutRegardToCaseMoveToTheTop) {
    RecentFiles list;
    list.add(QStringLiteral("/p/a.pvb"));
    list.add(QStringLiteral("/p/b.pvb"));
    list.add(QStringLiteral("/p/A.PVB"));
    // The entry takes the new spelling "A.PVB"; the old one is removed, so the list still holds
    // two paths.
    EXPECT_EQ(list.entries(), (QStringList{QStringLiteral("/p/A.PVB"), QStringLiteral("/p/b.pvb")}));
    // A single "&" in a menu text marks the shortcut key. The one before the number is meant so;
    // the one in the path is doubled to appear as a plain character.
    EXPECT_EQ(RecentFiles::caption(2, QStringLiteral("/p/R&D.pvb")), QStringLiteral("&2 /p/R&&D.pvb"));
}
