// Finding, binding, calling and unloading the companion libraries, with the tests' own about
// library; and which documents and addresses LaunchDocument hands on.
#include "cdialog.h"

#include "aboutrecord.h"
#include "fmxutils.h"
#include "scripteddialogs.h"
#include "tempdir.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString companions(const char* folder) {
    // The macro has to be a string literal, since it is joined with the slash at compile time.
    return QStringLiteral(PAVONET_TEST_COMPANIONS_DIR "/") + QString::fromLatin1(folder);
}

AboutRecord& recordOf(const QString& folder) {
    // Opening the same path again reaches the copy that is already loaded, so this is the record
    // the bound library writes to. The library stays loaded when this local object is destroyed,
    // which keeps the returned reference usable.
    QLibrary library(folder + QStringLiteral("/about.so"));
    const auto record = reinterpret_cast<AboutRecordFunction>(library.resolve("aboutlib_record"));
    // A reference cannot be null, so a missing symbol is thrown; GoogleTest reports the exception
    // as a failure of the running test.
    if (record == nullptr) {
        throw std::runtime_error("aboutlib_record missing");
    }
    return *record();
}

class CompanionLibraryTest : public testing::Test {
protected:
    void TearDown() override {
        // The bindings belong to the process and not to the fixture. Without this, a library bound
        // in one test would still be bound in the next, and the tests that expect none would fail.
        // It also runs after tests that loaded nothing.
        UnloadAboutLibrary();
        UnloadVersionLibrary();
    }
};

} // namespace

TEST_F(CompanionLibraryTest, FileNamesCarryThePlatformSuffix) {
    EXPECT_EQ(aboutLibraryFileName(), QStringLiteral("about.so"));
    EXPECT_EQ(versionLibraryFileName(), QStringLiteral("quorvin.so"));
}

TEST_F(CompanionLibraryTest, TheFirstFolderThatHoldsTheLibraryWins) {
    // Both folders hold the library, so only the order of the list decides, and the bound path
    // shows which one was taken.
    ASSERT_TRUE(LoadAboutLibrary({companions("with-entry"), companions("second")}));
    EXPECT_EQ(boundAboutLibraryPath(), companions("with-entry") + QStringLiteral("/about.so"));
    UnloadAboutLibrary();
    EXPECT_FALSE(aboutLibraryBound());
    EXPECT_TRUE(boundAboutLibraryPath().isEmpty());
    // A folder that does not exist is passed over and the search goes on to the next.
    ASSERT_TRUE(LoadAboutLibrary({QStringLiteral("/nonexistent/folder"), companions("second")}));
    EXPECT_EQ(boundAboutLibraryPath(), companions("second") + QStringLiteral("/about.so"));
}

TEST_F(CompanionLibraryTest, ALibraryWithoutTheEntryPointIsUnloadedAgain) {
    // The first library found settles the search: with-entry comes next and could be bound, but it
    // is not tried once a library without the entry point was found.
    EXPECT_FALSE(LoadAboutLibrary({companions("without-entry"), companions("with-entry")}));
    EXPECT_FALSE(aboutLibraryBound());
    EXPECT_TRUE(boundAboutLibraryPath().isEmpty());
    EXPECT_FALSE(LoadVersionLibrary({companions("without-entry")}));
    EXPECT_FALSE(versionLibraryBound());
    // Shutting down then unloads nothing, and twice is harmless.
    UnloadVersionLibrary();
    UnloadVersionLibrary();
    // A failed load followed by repeated unloading does not stand in the way of a later load.
    ASSERT_TRUE(LoadVersionLibrary({companions("with-entry")}));
    EXPECT_TRUE(versionLibraryBound());
}

TEST_F(CompanionLibraryTest, TheCurrentFolderIsNeverSearched) {
    TempDir folder;
    // A real, loadable copy lies in the current folder, so a failed load comes from the search
    // rule and not from a missing file.
    ASSERT_TRUE(QFile::copy(companions("with-entry") + QStringLiteral("/about.so"),
                            QString::fromStdString((folder / "about.so").string())));
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    // An empty name, a dot and a relative name would each be resolved against the current folder.
    const bool bound = LoadAboutLibrary({QString(), QStringLiteral("."), QStringLiteral("Harlowe Software")});
    // The current folder is shared by the whole process, so it is put back before any check.
    QDir::setCurrent(before);
    EXPECT_FALSE(bound);
    for (const QString& searched : companionLibraryFolders()) {
        EXPECT_TRUE(QDir::isAbsolutePath(searched)) << searched.toStdString();
    }
}

TEST_F(CompanionLibraryTest, ShowAboutPassesShortStringsCutTo255) {
    ASSERT_TRUE(LoadAboutLibrary({companions("with-entry")}));
    AboutRecord& record = recordOf(companions("with-entry"));
    // The counter may already hold calls from earlier tests, so only the difference counts.
    const int before = record.calls;
    ScriptedDialogs dialogs;
    // Of these 300 characters 255 may arrive, the largest length that one byte can express.
    const std::string longTitle(300, 'T');
    ShowAbout(42, longTitle, "eins", "", "drei\xE4", 7, dialogs, nullptr);
    EXPECT_EQ(record.calls, before + 1);
    EXPECT_EQ(record.applicationWindow, 42U);
    EXPECT_EQ(record.titleLengthByte, 255U);
    EXPECT_EQ(record.title, std::string(255, 'T'));
    EXPECT_EQ(record.texts[0], "eins");
    EXPECT_EQ(record.texts[1], "");
    EXPECT_EQ(record.texts[2], "drei\xE4");
    EXPECT_EQ(record.icon, 7U);
    // With the library bound, no dialog of the program's own is opened.
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(CompanionLibraryTest, WithoutTheAboutLibraryTheBuiltInTextIsShown) {
    ScriptedDialogs dialogs;
    // Nothing is loaded here, so the call has to fall back to the message dialog.
    ShowAbout(0, "Pavonet 2.5", "", "", "", 0, dialogs, nullptr);
    ASSERT_EQ(dialogs.texts(ScriptedDialogs::Kind::Message), QStringList{builtInAboutText()});
    const QStringList lines = builtInAboutText().split(QLatin1Char('\n'));
    // Splitting keeps empty parts, so the blank middle line counts as one of the three.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Harlowe Software")));
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Homepage")));
    EXPECT_TRUE(lines[2].endsWith(makerHomepage()));
    EXPECT_TRUE(makerHomepage().startsWith(QStringLiteral("http")));
}

TEST_F(CompanionLibraryTest, VersionCheckNeedsTheBoundEntryPoint) {
    EXPECT_FALSE(showVersionCheck(0, "", "pavonet", ""));
    ASSERT_TRUE(LoadVersionLibrary({companions("with-entry")}));
    // Opened a second time only to read the library's own call counter, which proves that the
    // entry point was really called.
    QLibrary standIn(companions("with-entry") + QStringLiteral("/quorvin.so"));
    const auto calls = reinterpret_cast<int (*)()>(standIn.resolve("quorvin_standin_calls"));
    ASSERT_NE(calls, nullptr);
    const int before = calls();
    EXPECT_TRUE(showVersionCheck(0, "", "pavonet", ""));
    EXPECT_EQ(calls(), before + 1);
}

TEST(ShortString, LengthByteThenAtMost255Characters) {
    struct Row {
        std::string text;
        unsigned length;
    };
    // The last two rows sit on either side of the limit: 255 characters fit whole, while 256 lose
    // their last one and also give length 255.
    const Row rows[] = {{"", 0}, {"pavonet", 7}, {std::string(255, 'x'), 255}, {std::string(256, 'y'), 255}};
    for (const Row& row : rows) {
        const ShortString result = makeShortString(row.text);
        EXPECT_EQ(result[0], row.length);
        // The characters start at index 1 and are read by the length in byte 0, not up to a
        // terminator.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(result.data() + 1), result[0]),
                  row.text.substr(0, 255));
    }
}

TEST(LaunchDocument, LocalFilesAsFileUrlsAddressesOnlyOverHttp) {
    struct Row {
        QString text;
        QString expected; // "" when refused
    };
    // A relative name is resolved against the current folder, so the expected address is built
    // from it.
    const QString absoluteMenu = QDir::current().absoluteFilePath(QStringLiteral("menu.htm"));
    // The name with a blank and a "#" must be treated as a path, or the part after "#" would
    // become a fragment. An http address without a host is refused just like the other schemes.
    const Row rows[] = {
        {QStringLiteral("/srv/site/menu.htm"), QStringLiteral("file:///srv/site/menu.htm")},
        {QStringLiteral("menu.htm"), QUrl::fromLocalFile(absoluteMenu).toString()},
        {QStringLiteral("/srv/site/mit leer#zeichen.htm"),
         QUrl::fromLocalFile(QStringLiteral("/srv/site/mit leer#zeichen.htm")).toString()},
        {QStringLiteral("file:///srv/site/menu.htm"), QStringLiteral("file:///srv/site/menu.htm")},
        {QStringLiteral("https://www.example.org/menu.htm"),
         QStringLiteral("https://www.example.org/menu.htm")},
        {QStringLiteral("http://www.example.org/"), QStringLiteral("http://www.example.org/")},
        {QStringLiteral("javascript:alert(1)"), QString()},
        {QStringLiteral("ftp://example.org/x"), QString()},
        {QStringLiteral("http:///ohne-host"), QString()},
        {QStringLiteral("smb://server/share"), QString()},
        {QString(), QString()},
    };
    for (const Row& row : rows) {
        // A refused text gives an empty URL, whose string equals the empty expectation.
        EXPECT_EQ(launchTarget(row.text).toString(), row.expected) << row.text.toStdString();
    }
}
