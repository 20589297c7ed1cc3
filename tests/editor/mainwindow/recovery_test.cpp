// Autosave and recovery: a changed document is autosaved into the autosave folder (never beside
// the project), removed again on a clean save and on close; what an editor killed in the middle of
// its work left behind is offered by the next window, which restores it unsaved and lets
// "Speichern" replace the original only when the user confirms it.
#include "autosave.h"
#include "documenthistory.h"
#include "mainformfixture.h"
#include "menucommands.h"
#include "qtpath.h"
#include "qtryexpect.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <iostream>

namespace {

const char* const kChildFolderVariable = "PAVONET_RECOVERY_CHILD_FOLDER";
const char* const kChildProjectVariable = "PAVONET_RECOVERY_CHILD_PROJECT";
const char* const kAutosavedMark = "AUTOSAVED";

// The files below folder, as paths relative to it.
QStringList filesBelow(const std::filesystem::path& folder) {
    QStringList files;
    if (!std::filesystem::exists(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files << qtPath(std::filesystem::relative(entry.path(), folder));
        }
    }
    files.sort();
    return files;
}

// Renames the first top item as one step of the history, as the caption editor does.
void renameFirstItem(Tmainform& form, const std::string& caption) {
    MenuTree& tree = form.Document().Tree();
    form.history().push(new RenameItemCommand(tree, *tree.Root().Child(0), caption));
}

} // namespace

class RecoveryTest : public MainFormTest {
protected:
    Tmainform& openWindowOn(const std::filesystem::path& autosaveFolder, int intervalMs = 0) {
        MainFormOptions options;
        options.dialogs = &dialogs;
        options.templatesFolder = templates;
        options.libraryFolders = QStringList();
        options.autosaveFolder = qtPath(autosaveFolder);
        options.autosaveIntervalMs = intervalMs;
        window = std::make_unique<Tmainform>(std::move(options));
        window->show();
        return *window;
    }

    // This test program run again as an editor that opens project, renames its first item to
    // "Gerettet", autosaves into autosaveFolder and is then killed as a crash would end it.
    void crashAfterAutosave(const std::filesystem::path& project) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildFolderVariable), qtPath(autosave));
        environment.insert(QString::fromLatin1(kChildProjectVariable), qtPath(project));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The killed program cannot remove its temporary folders: they lie in the test's own.
        const std::filesystem::path temporary = folder / "child-tmp";
        std::filesystem::create_directories(temporary);
        environment.insert(QStringLiteral("TMPDIR"), qtPath(temporary));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=RecoveryChild.DISABLED_AutosavesAndWaitsToBeKilled")});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray output;
        while (!output.contains(kAutosavedMark) && child.state() == QProcess::Running) {
            child.waitForReadyRead(30000);
            output += child.readAll();
        }
        ASSERT_TRUE(output.contains(kAutosavedMark)) << output.toStdString();
        child.kill(); // SIGKILL: nothing of the editor runs any more
        ASSERT_TRUE(child.waitForFinished());
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
    }

    std::filesystem::path autosave = folder / "autosave";
};

// Not a test of its own: the editor that crashes, run by crashAfterAutosave.
TEST(RecoveryChild, DISABLED_AutosavesAndWaitsToBeKilled) {
    initApplication();
    ScriptedDialogs dialogs;
    MainFormOptions options;
    options.dialogs = &dialogs;
    options.libraryFolders = QStringList();
    options.autosaveFolder = qEnvironmentVariable(kChildFolderVariable);
    options.autosaveIntervalMs = 50;
    Tmainform form(std::move(options));
    form.show();
    form.openProject(qEnvironmentVariable(kChildProjectVariable));
    renameFirstItem(form, "Gerettet");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(form.autosave().documentPath()); }, 10000));
    std::cout << kAutosavedMark << std::endl;
    for (;;) {
        QTest::qWait(1000);
    }
}

TEST_F(RecoveryTest, AKilledEditorsDocumentIsOfferedAndRestoredUnsaved) {
    const auto project = writeProject("projekt.pvb");
    const std::string original = TempDir::read(project);
    crashAfterAutosave(project);
    ASSERT_EQ(filesBelow(autosave).size(), 3) << filesBelow(autosave).join(u' ').toStdString();

    dialogs.answers.push_back(UserDialogs::Answer::Yes);
    Tmainform& form = openWindowOn(autosave);
    TRY_EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::YesNo), 1);
    const QString question = dialogs.texts(ScriptedDialogs::Kind::YesNo).value(0);
    EXPECT_TRUE(
        question.startsWith(QStringLiteral("Der Editor wurde nicht ordnungsgemäß beendet. Von "
                                           "\"projekt.pvb\" gibt es eine automatisch gesicherte Fassung")))
        << question.toStdString();
    TRY_EXPECT_EQ(form.Document().Tree().Root().Child(0)->Caption(), "Gerettet");
    EXPECT_EQ(form.Document().Tree().Root().Caption(), "projekt.pvb");
    EXPECT_EQ(form.Document().GetSetting(ThwHTML::kSettingFilename), "/srv/site/menu.htm");
    // Unsaved: no file of its own, modified, and nothing to undo back to a saved state.
    EXPECT_TRUE(form.CurrentFile().isEmpty());
    EXPECT_TRUE(form.Document().Modified());
    EXPECT_EQ(shownTitle(form), QStringLiteral("projekt.pvb (wiederhergestellt)* - Pavonet"));
    EXPECT_EQ(TempDir::read(project), original);
    // The killed editor's session went once this window kept the document in its own.
    const QStringList kept = filesBelow(autosave);
    ASSERT_EQ(kept.size(), 3) << kept.join(u' ').toStdString();
    EXPECT_TRUE(
        kept.contains(QDir(form.autosave().sessionFolder()).dirName() + QStringLiteral("/document.pvb")));

    // "Speichern" proposes the original, and replaces it only once the user confirms.
    dialogs.saveChoices.push_back(UserDialogs::SaveChoice{qtPath(project), 1});
    dialogs.answers.push_back(UserDialogs::Answer::Yes);
    form.BtnSaveClick();
    ASSERT_EQ(dialogs.count(ScriptedDialogs::Kind::SaveFile), 1);
    EXPECT_EQ(dialogs.calls.at(1).fileName, qtPath(project));
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::YesNo).value(1),
              QStringLiteral("Soll die bereits existierende Datei \"projekt.pvb\" überschrieben werden?"));
    EXPECT_EQ(form.CurrentFile(), qtPath(project));
    EXPECT_FALSE(form.Document().Modified());
    EXPECT_NE(TempDir::read(project), original);
    EXPECT_TRUE(dialogs.allAnswersUsed());
    // Saved: no autosave is needed any more; closed: the session goes.
    EXPECT_FALSE(QFileInfo::exists(form.autosave().documentPath()));
    closeWithoutQuestions();
    EXPECT_EQ(filesBelow(autosave), QStringList{});
}

TEST_F(RecoveryTest, NoDiscardsTheKilledEditorsDocument) {
    crashAfterAutosave(writeProject("projekt.pvb"));
    dialogs.answers.push_back(UserDialogs::Answer::No);
    Tmainform& form = openWindowOn(autosave);
    TRY_EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::YesNo), 1);
    EXPECT_EQ(filesBelow(autosave), QStringList{});
    EXPECT_EQ(form.Document().Tree().Root().ChildCount(), 0);
    EXPECT_FALSE(form.Document().Modified());
    closeWithoutQuestions();
    dialogs.calls.clear();
    // Nothing is offered again.
    openWindowOn(autosave);
    QTest::qWait(100);
    EXPECT_EQ(dialogs.calls.size(), 0U);
}

TEST_F(RecoveryTest, TheAutosaveFollowsTheDocumentAndNeverLiesBesideTheProject) {
    const auto project = writeProject("projekt.pvb");
    Tmainform& form = openWindowOn(autosave);
    form.openProject(qtPath(project));
    // Unmodified: nothing to keep.
    ASSERT_TRUE(form.autosaveNow());
    EXPECT_EQ(filesBelow(autosave), QStringList{});

    renameFirstItem(form, "Zwischenstand");
    ASSERT_TRUE(form.autosaveNow());
    const QString saved = form.autosave().documentPath();
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(filesBelow(folder / "autosave").size(), 3);
    EXPECT_TRUE(saved.startsWith(qtPath(autosave)));
    {
        RecordingHost host(templates);
        MenuTree tree;
        ThwHTML document(tree, host, [](bool) {});
        int format = FormatBinaryV11;
        document.LoadProject(pathFromQString(saved), format);
        ASSERT_EQ(host.messages, std::vector<std::string>{});
        EXPECT_EQ(tree.Root().Child(0)->Caption(), "Zwischenstand");
    }
    // Nothing beside the project but the project itself.
    EXPECT_EQ(QDir(qtPath(folder.path())).entryList(QDir::Files), QStringList{QStringLiteral("projekt.pvb")});

    // A running editor's autosave is never offered to another one.
    {
        ScriptedDialogs otherDialogs;
        MainFormOptions options;
        options.dialogs = &otherDialogs;
        options.templatesFolder = templates;
        options.libraryFolders = QStringList();
        options.autosaveFolder = qtPath(autosave);
        Tmainform other(std::move(options));
        other.show();
        QTest::qWait(100);
        other.offerRecovery();
        EXPECT_TRUE(otherDialogs.calls.empty());
        other.close();
    }
    EXPECT_TRUE(QFileInfo::exists(saved));

    // Undone back to the file, and saved: the autosave goes.
    form.undoStep();
    EXPECT_FALSE(QFileInfo::exists(saved));
    renameFirstItem(form, "Zwischenstand");
    ASSERT_TRUE(form.autosaveNow());
    ASSERT_TRUE(QFileInfo::exists(form.autosave().documentPath()));
    form.BtnSaveClick();
    EXPECT_FALSE(QFileInfo::exists(form.autosave().documentPath()));

    // Closed with the changes declined: the session goes with its autosave.
    renameFirstItem(form, "Verworfen");
    ASSERT_TRUE(form.autosaveNow());
    dialogs.answers.push_back(UserDialogs::Answer::No);
    form.close();
    window.reset();
    EXPECT_EQ(filesBelow(autosave), QStringList{});
}

TEST_F(RecoveryTest, TheTimerAutosavesAChangedDocument) {
    const auto project = writeProject("projekt.pvb");
    Tmainform& form = openWindowOn(autosave, 50);
    form.openProject(qtPath(project));
    renameFirstItem(form, "Von selbst");
    TRY_EXPECT_TRUE(QFileInfo::exists(form.autosave().documentPath()));
}
