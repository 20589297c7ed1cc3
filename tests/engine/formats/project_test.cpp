// Opening and saving projects through LoadProject and SaveProject: the format number, the
// messages, the document after a failure, and saves that fail without losing the last good files.
#include "atomicfile.h"
#include "projectdocument.h"
#include "tempdir.h"
#include "textfile.h"
#include "umaskscope.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <sys/mount.h>

namespace {

using namespace std::string_literals;

// Expected messages are spelled as Windows-1252 bytes, here FC for "ü", because they are compared
// byte for byte with what the host received.
const std::string unsupported = "Das Format dieser PVB Version wird nicht unterst\xFCtzt";

// Puts something into each part of a project: two levels of items, a text, a colour and a
// variable. With only two levels it survives every format unchanged. Its single top-level item is
// child 0 of the root, which is why tests that add another one reach it as Child(1).
void fillDocument(ThwHTML& document, MenuTree& tree) {
    MenuItem& home = tree.AddChild(tree.Root(), "Home");
    // Items added straight through the tree get their data attached here before Data() is used to
    // set the link.
    document.AttachItemData(home);
    home.Data()->Link = "index.htm";
    MenuItem& sub = tree.AddChild(home, "Unter");
    document.AttachItemData(sub);
    sub.Data()->Link = "unter.htm";
    document.SetStringValue(1, "Titel");
    document.SetColor(1, 0x000000FF);
    document.Variables().Add("Logo", "logo.gif", false);
}

// A snapshot of files on disk, where contents[i] belongs to paths[i]. It reads at construction, so
// it has to be built after the good save and before the save that is expected to fail.
struct SavedFiles {
    std::vector<std::filesystem::path> paths;
    std::vector<std::string> contents;

    // The loop runs over the member, not the parameter, which has been moved from by then.
    explicit SavedFiles(std::vector<std::filesystem::path> files)
        : paths(std::move(files)) {
        for (const auto& path : paths) {
            contents.push_back(ReadFileBytes(path));
        }
    }
    // Compares bytes, not times or identity: a file rewritten with the same content passes. All
    // differing files are reported, labelled with the caller's text.
    void expectUnchanged(const std::string& what) const {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            EXPECT_EQ(ReadFileBytes(paths[i]), contents[i]) << what << ": " << paths[i];
        }
    }
};

std::size_t filesIn(const std::filesystem::path& folder) {
    // The empty braces become a default directory_iterator, which is the end position. Subfolders
    // are counted as one entry and not entered; a leftover temporary file of any name raises the
    // count.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

class ProjectFiles : public ::testing::Test {
protected:
    // The write fault is set through a free function and so is not tied to the fixture. Clearing
    // it here keeps it from reaching the next test, even when a test is left early by an
    // exception.
    void TearDown() override { SetAtomicWriteFaultForTesting({}); }
    TempDir folder;
    ProjectDocument project;
};

TEST_F(ProjectFiles, LoadSetsTheFormatFoundAndNamesTheRoot) {
    struct Case {
        const char* file;
        int format;
    };
    const Case cases[] = {
        {"home-v11.pvb", FormatBinaryV11}, {"orphan-v10.pvb", FormatBinaryV10}, {"shop.pvf", FormatText}};
    // The text project is loaded from a copy because it needs a variables file beside it, and an
    // empty one is enough. No settings file is supplied, and the load is still expected to give no
    // message.
    std::filesystem::copy_file(ProjectFixture("shop.pvf"), folder / "shop.pvf");
    folder.write("shop.pvv", "");
    for (const Case& c : cases) {
        const auto path = std::string(c.file) == "shop.pvf" ? folder / c.file : ProjectFixture(c.file);
        ProjectDocument loaded;
        int format = 0;
        loaded.document.LoadProject(path, format);
        EXPECT_EQ(format, c.format) << c.file;
        EXPECT_TRUE(loaded.host.messages.empty()) << c.file << ": " << loaded.host.messages.front();
        EXPECT_EQ(loaded.tree.Root().Caption(), c.file);
        EXPECT_FALSE(loaded.document.Modified());
        // The last notification has to agree with Modified(): whatever is reported while the
        // document fills up, a load ends as unmodified.
        EXPECT_FALSE(loaded.notifications.back());
        // The root is included in the count, so an empty document has 1 and anything above that
        // means items were read.
        EXPECT_GT(loaded.tree.Count(), 1);
    }
}

TEST_F(ProjectFiles, LoadStartsFromANewDocument) {
    // The document is filled first so that leftovers would show. The fixture holds one item and
    // none of these values, so the texts, colour, template and variables below must be back at
    // their defaults.
    fillDocument(project.document, project.tree);
    project.document.SetSetting(ThwHTML::kSettingTemplate, "Alt");
    int format = FormatText;
    project.document.LoadProject(ProjectFixture("home-v11.pvb"), format);
    // An outline line is caption, link and target separated by bars, indented by two blanks per
    // level; here the target is empty.
    EXPECT_EQ(project.outline(), "Home|index.htm|\n");
    EXPECT_EQ(project.document.GetStringValue(1), "");
    EXPECT_EQ(project.document.GetColor(1), clNone);
    EXPECT_EQ(project.document.GetSetting(ThwHTML::kSettingTemplate), "");
    EXPECT_EQ(project.document.Variables().Count(), 0);
}

TEST_F(ProjectFiles, MissingFileShowsItsNameAndTheSystemMessage) {
    fillDocument(project.document, project.tree);
    // A value is set beforehand to show that it stays untouched when the file cannot be opened.
    // The old content is gone all the same: the tree is down to its root and the variables are
    // cleared.
    int format = FormatBinaryV10;
    project.document.LoadProject(folder / "fehlt.pvb", format);
    ASSERT_EQ(project.host.messages.size(), 1u);
    EXPECT_EQ(project.host.messages[0], "fehlt.pvb: "s + std::strerror(ENOENT));
    EXPECT_EQ(format, FormatBinaryV10);
    EXPECT_EQ(project.tree.Root().Caption(), "Unbenannt");
    EXPECT_EQ(project.tree.Count(), 1);
    EXPECT_EQ(project.document.Variables().Count(), 0);
}

TEST_F(ProjectFiles, UnsupportedBinaryVersionLeavesAnEmptyDocumentNamedAfterTheFile) {
    // After the length byte and "PVB" come two version bytes: 2.0 and 1.2 in the first two cases.
    // The third header has none, so the next two bytes, 16 and 00 in hex, are taken for them. The
    // "s" suffix keeps the NUL bytes, at which a plain literal would end.
    for (const std::string& header : {"\x03PVB\x02\x00"s, "\x03PVB\x01\x02"s, "\x03PVB"s}) {
        ProjectDocument loaded;
        const auto path = folder.write("neu.pvb", header + "\x16\0\0\0"s);
        int format = FormatText;
        loaded.document.LoadProject(path, format);
        EXPECT_EQ(loaded.host.messages, std::vector<std::string>{unsupported});
        EXPECT_EQ(format, FormatText);
        EXPECT_EQ(loaded.tree.Count(), 1);
        // Unlike a missing file, a file with an unsupported version still gives the root its name,
        // and the format variable keeps its old value.
        EXPECT_EQ(loaded.tree.Root().Caption(), "neu.pvb");
        EXPECT_FALSE(loaded.document.Modified());
    }
}

const std::string incomplete =
    "Die Projektdatei ist unvollst\xE4ndig: sie endet vor ihrem letzten Abschnitt. "
    "Geladen wurde, was sie bis dahin enth\xE4lt.";

// Documents of every size that the writers make: empty, one item, and one whose tree section
// alone runs to several hundred kilobytes.
std::vector<std::string> writtenProjects(int format) {
    std::vector<std::string> files;
    // The numbers count top-level items: 0 leaves a new document, 1 is what fillDocument makes,
    // and 40000 adds 39999 more to that.
    for (const int items : {0, 1, 40000}) {
        ProjectDocument project;
        if (items > 0) {
            fillDocument(project.document, project.tree);
        }
        for (int i = 1; i < items; ++i) {
            project.top("Punkt " + std::to_string(i), "seite" + std::to_string(i) + ".htm", "inhalt");
        }
        // The bytes are returned rather than saved, so the caller can cut them at any place before
        // writing a file.
        files.push_back(project.document.WriteBinaryProject(format));
    }
    return files;
}

TEST_F(ProjectFiles, ABinaryProjectThatEndsEarlyIsLoadedAsFarAsItGoesAndSaysSo) {
    for (const int format : {FormatBinaryV11, FormatBinaryV10}) {
        for (const std::string& bytes : writtenProjects(format)) {
            SCOPED_TRACE(std::to_string(format) + ", " + std::to_string(bytes.size()) + " bytes");
            // The uncut file is loaded first: it has to give no message, and its tree is the upper
            // bound for every cut.
            ProjectDocument whole;
            int wholeFormat = 0;
            whole.document.LoadProject(folder.write("ganz.pvb", bytes), wholeFormat);
            EXPECT_EQ(whole.host.messages, std::vector<std::string>{});
            // Every cut after the six header bytes, the large file at a stride.
            const std::size_t stride = bytes.size() > 5000 ? 997 : 1;
            // Starts at 6 because the format is known once the header is complete; even a file of
            // just those bytes has to report it. The bound leaves out the full size, which is no
            // cut. With a stride of 1, each shorter length is tried.
            for (std::size_t size = 6; size < bytes.size(); size += stride) {
                ProjectDocument cut;
                int cutFormat = 0;
                cut.document.LoadProject(folder.write("kurz.pvb", bytes.substr(0, size)), cutFormat);
                // An assertion rather than an expectation, so that a broken reader stops at the
                // first bad size and does not report thousands.
                ASSERT_EQ(cut.host.messages, std::vector<std::string>{"kurz.pvb: " + incomplete}) << size;
                EXPECT_EQ(cutFormat, format) << size;
                // Equality is allowed because a cut behind the items, in a later section, loses
                // none of them.
                EXPECT_LE(cut.tree.Count(), whole.tree.Count()) << size;
                EXPECT_EQ(cut.tree.Root().Caption(), "kurz.pvb") << size;
            }
        }
    }
}

TEST_F(ProjectFiles, ABinaryProjectCutInsideItsItemsKeepsTheItemsBeforeTheCut) {
    ProjectDocument original;
    fillDocument(original.document, original.tree);
    original.top("Kontakt", "kontakt.htm");
    const std::string bytes = original.document.WriteBinaryProject(FormatBinaryV11);
    // Cut inside the caption of the last item.
    const std::size_t lastCaption = bytes.find("Kontakt");
    // The search is case-sensitive, so it finds the caption "Kontakt" and not the link
    // "kontakt.htm".
    ASSERT_NE(lastCaption, std::string::npos);
    ProjectDocument cut;
    int format = 0;
    // The file ends after "Kon", so the last caption is begun but not finished.
    cut.document.LoadProject(folder.write("kurz.pvb", bytes.substr(0, lastCaption + 3)), format);
    EXPECT_EQ(cut.host.messages, std::vector<std::string>{"kurz.pvb: " + incomplete});
    const std::string before = "Home|index.htm|\n  Unter|unter.htm|\n";
    // Only the start of the outline is compared, which leaves open whether the half-read item
    // appears. If fewer items were kept, substr() returns a shorter text and the comparison fails
    // without an exception.
    EXPECT_EQ(cut.outline().substr(0, before.size()), before);
    EXPECT_EQ(cut.document.GetStringValue(1), "") << "the settings lie beyond the cut";
}

TEST_F(ProjectFiles, LowerCaseMagicIsReadAsATextProject) {
    // The bytes match a V1.1 header except for the case of the three letters, so the comparison of
    // the magic has to be exact. The format variable starts as V1.1 to show that the load changes
    // it to text.
    const auto path = folder.write("klein.pvb", "\x03pvb\x01\x01\x00\x00\x00\x00"s);
    int format = FormatBinaryV11;
    project.document.LoadProject(path, format);
    EXPECT_EQ(format, FormatText);
    // Without a header it could only be the older form, but without its link file it is none:
    // the message names the file chosen, not the companion that is missing.
    EXPECT_EQ(project.host.messages,
              std::vector<std::string>{"klein.pvb: Diese Datei ist kein Pavonet-Projekt."});
    // With the link file there, the same bytes are read as the older form.
    folder.write("klein.mmf", "index.htm\r\n");
    // A fresh document is used because the first one still holds the message of the failed load.
    ProjectDocument older;
    older.document.LoadProject(path, format);
    EXPECT_TRUE(older.host.messages.empty()) << older.host.messages.front();
}

TEST_F(ProjectFiles, EmptyFileFailsAsATextProject) {
    const auto path = folder.write("leer.pvf", "");
    int format = 0;
    project.document.LoadProject(path, format);
    // A file of no bytes has no binary magic, so it goes to the text reader, and the format is set
    // before that reader fails.
    EXPECT_EQ(format, FormatText);
    EXPECT_EQ(project.host.messages, std::vector<std::string>{"leer.pvf: Die Projektdatei ist leer."});
    EXPECT_EQ(project.tree.Root().Caption(), "Unbenannt");
}

TEST_F(ProjectFiles, FailedLoadKeepsWhatWasReadAndStaysUnnamed) {
    // The fields of an item are separated by the byte B6. The literal is split before the last
    // field because "0" is a hex digit and would be drawn into the escape.
    folder.write("teil.pvf", "PVF 2\r\nHome\xB6index.htm\xB6\xB6"
                             "0\r\n");
    folder.write("teil.pvs", "[Main]\r\nTitle=Gelesen\r\n");
    int format = 0;
    project.document.LoadProject(folder / "teil.pvf", format);
    // The message nests two names: the project that was opened, then the companion that failed.
    // The variables file was left out on purpose; the items and settings checked below are read
    // before it is missed.
    EXPECT_EQ(project.host.messages,
              std::vector<std::string>{"teil.pvf: teil.pvv: "s + std::strerror(ENOENT)});
    EXPECT_EQ(project.outline(), "Home|index.htm|\n");
    EXPECT_EQ(project.document.GetStringValue(1), "Gelesen");
    // The root keeps the name of an unsaved document although items were loaded. A binary project
    // that ends early differs here: it takes the name of its file.
    EXPECT_EQ(project.tree.Root().Caption(), "Unbenannt");
}

TEST_F(ProjectFiles, SaveAndLoadEveryFormat) {
    for (const int format : {FormatBinaryV11, FormatBinaryV10, FormatText}) {
        ProjectDocument original;
        fillDocument(original.document, original.tree);
        // Both binary formats share one name, so the V1.0 save replaces the V1.1 file. That is why
        // one binary and three text files remain at the end.
        const auto path = folder / (format == FormatText ? "menu.pvf" : "menu.pvb");
        ASSERT_TRUE(original.document.SaveProject(path, format)) << original.host.messages.front();
        // A successful save does two things to the document besides writing: it clears the
        // modified flag and names the root after the file.
        EXPECT_FALSE(original.document.Modified());
        EXPECT_EQ(original.tree.Root().Caption(), path.filename().string());

        ProjectDocument loaded;
        int found = 0;
        // Loading goes into a second document, so that nothing left over from the original can
        // pass for content read from the file.
        loaded.document.LoadProject(path, found);
        EXPECT_EQ(found, format);
        EXPECT_EQ(loaded.outline(), original.outline());
        EXPECT_EQ(loaded.variables(), original.variables());
        EXPECT_EQ(loaded.document.GetStringValue(1), "Titel");
        EXPECT_EQ(loaded.document.GetColor(1), 0x000000FF);
    }
    EXPECT_EQ(filesIn(folder.path()), 4u) << "menu.pvb, menu.pvf, menu.pvs, menu.pvv and no temporary file";
}

TEST_F(ProjectFiles, SavingTwiceWritesIdenticalFiles) {
    fillDocument(project.document, project.tree);
    for (const char* name : {"zweimal.pvb", "zweimal.pvf"}) {
        const auto path = folder / name;
        const int format = std::string(name).ends_with(".pvb") ? FormatBinaryV11 : FormatText;
        ASSERT_TRUE(project.document.SaveProject(path, format));
        const SavedFiles first(
            format == FormatText
                ? std::vector<std::filesystem::path>{path, folder / "zweimal.pvs", folder / "zweimal.pvv"}
                : std::vector<std::filesystem::path>{path});
        // For the text format the second save meets an existing settings file whose lines it
        // keeps, so this also shows that no key is added twice.
        ASSERT_TRUE(project.document.SaveProject(path, format));
        first.expectUnchanged(name);
        if (format == FormatText) {
            // rfind() with position 0 can match only at the start, so a result of 0 means "begins
            // with". Index 1 is the settings file in the list above. The colour 0x000000FF is
            // written by its name, clRed.
            EXPECT_EQ(first.contents[1].rfind("[Main]\r\nTextColor=clRed\r\n", 0), 0u) << first.contents[1];
        }
    }
}

// A save keeps the permissions of every file it replaces (narrower or wider than a new file's);
// the files of a first save get the usual ones, as the umask allows.
TEST_F(ProjectFiles, SaveKeepsThePermissionsOfTheFilesItReplaces) {
    // Fixes the umask for the test, so the usual 0666 of a new file becomes 0644 whatever the
    // environment sets.
    const UmaskScope scope(022);
    struct Case {
        int format;
        std::vector<std::string> files; // the project first
    };
    const Case cases[] = {
        {FormatBinaryV11, {"rechte.pvb"}},
        {FormatBinaryV10, {"rechte10.pvb"}},
        {FormatText, {"rechte.pvf", "rechte.pvs", "rechte.pvv"}},
    };
    // Taken by the position of a file in its case, so a case may list three files at most. Against
    // 0644, the first and last modes are narrower for others and the middle one is wider for the
    // group.
    const mode_t modes[] = {0640, 0664, 0600};
    for (const Case& c : cases) {
        ProjectDocument saved;
        fillDocument(saved.document, saved.tree);
        const auto path = folder / c.files.front();
        ASSERT_TRUE(saved.document.SaveProject(path, c.format));
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            EXPECT_EQ(std::filesystem::status(folder / c.files[i]).permissions(),
                      std::filesystem::perms(0644))
                << c.files[i];
            std::filesystem::permissions(folder / c.files[i], std::filesystem::perms(modes[i]));
        }
        // The lambda is called on the spot to build the full paths; the snapshot serves to prove
        // that the next save really rewrites each file.
        const SavedFiles previous([&] {
            std::vector<std::filesystem::path> paths;
            for (const auto& file : c.files) {
                paths.push_back(folder / file);
            }
            return paths;
        }());
        // The new item, setting and variable touch one file each of a text project. Without a
        // change in all three, the check for differing content would fail for the file left out.
        saved.tree.AddChild(saved.tree.Root(), "Neu");
        saved.document.AttachItemData(*saved.tree.Root().Child(1));
        saved.document.SetStringValue(1, "Anders");
        saved.document.Variables().Add("Neu", "x", false);
        ASSERT_TRUE(saved.document.SaveProject(path, c.format));
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            // Without this check, a file that the save had skipped would keep its permissions and
            // pass.
            EXPECT_NE(ReadFileBytes(folder / c.files[i]), previous.contents[i]) << c.files[i];
            EXPECT_EQ(std::filesystem::status(folder / c.files[i]).permissions(),
                      std::filesystem::perms(modes[i]))
                << c.files[i];
        }
    }
}

TEST_F(ProjectFiles, SaveKeepsOtherLinesOfAnExistingSettingsFile) {
    folder.write("eigen.pvs", "[Notizen]\r\nwer=ich\r\n[Main]\r\nTitle=alt\r\n");
    fillDocument(project.document, project.tree);
    ASSERT_TRUE(project.document.SaveProject(folder / "eigen.pvf", FormatText));
    const std::string settings = ReadFileBytes(folder / "eigen.pvs");
    // "Title" is replaced where it stands and the foreign section stays in front. In a newly made
    // settings file the section begins with TextColor instead, so the order of existing keys has
    // precedence.
    EXPECT_EQ(settings.rfind("[Notizen]\r\nwer=ich\r\n[Main]\r\nTitle=Titel\r\n", 0), 0u) << settings;
}

TEST_F(ProjectFiles, CompanionsOfADottedNameReplaceOnlyTheLastExtension) {
    fillDocument(project.document, project.tree);
    // Only ".pvf" is exchanged: the companions are a.b.pvs and a.b.pvv, not a.pvs and a.pvv.
    ASSERT_TRUE(project.document.SaveProject(folder / "a.b.pvf", FormatText));
    EXPECT_TRUE(std::filesystem::exists(folder / "a.b.pvs"));
    EXPECT_TRUE(std::filesystem::exists(folder / "a.b.pvv"));
    ProjectDocument loaded;
    int format = 0;
    loaded.document.LoadProject(folder / "a.b.pvf", format);
    EXPECT_EQ(loaded.document.GetStringValue(1), "Titel");
    EXPECT_EQ(loaded.variables(), "Logo=logo.gif\n");
}

// A failure while any one of a save's files is written leaves every previous file as it was.
TEST_F(ProjectFiles, FailedWriteLeavesThePreviousProjectUnchanged) {
    struct Case {
        const char* project;
        int format;
        const char* failing;
    };
    const Case cases[] = {
        {"alt.pvb", FormatBinaryV11, "alt.pvb"}, {"alt.pvb", FormatBinaryV10, "alt.pvb"},
        {"alt.pvf", FormatText, "alt.pvf"},      {"alt.pvf", FormatText, "alt.pvs"},
        {"alt.pvf", FormatText, "alt.pvv"},
    };
    for (const Case& c : cases) {
        ProjectDocument saved;
        fillDocument(saved.document, saved.tree);
        const auto path = folder / c.project;
        ASSERT_TRUE(saved.document.SaveProject(path, c.format));
        const SavedFiles previous(
            c.format == FormatText
                ? std::vector<std::filesystem::path>{path, folder / "alt.pvs", folder / "alt.pvv"}
                : std::vector<std::filesystem::path>{path});
        // Counted anew for each case, because the cases share one folder and files of earlier ones
        // are still in it.
        const std::size_t fileCount = filesIn(folder.path());

        // The item, the title and the variable all change, so any of the files that was replaced
        // despite the failure would differ from its snapshot.
        saved.tree.AddChild(saved.tree.Root(), "Neu");
        saved.document.AttachItemData(*saved.tree.Root().Child(1));
        saved.document.SetStringValue(1, "Anders");
        saved.document.Variables().Add("Neu", "x", false);
        saved.host.messages.clear();
        // The fault strikes by file name, so with a text project it can hit any of the three files
        // while the others could be written. The lambda refers to the current case and is removed
        // before that case ends.
        SetAtomicWriteFaultForTesting(
            [&c](const std::filesystem::path& target) { return target.filename() == c.failing; });
        EXPECT_FALSE(saved.document.SaveProject(path, c.format)) << c.failing;
        // Removed before the checks, since the next case begins with a save that has to succeed.
        SetAtomicWriteFaultForTesting({});

        previous.expectUnchanged(c.failing);
        EXPECT_EQ(filesIn(folder.path()), fileCount) << "no temporary file is left behind";
        // The message names the project that was being saved even when a companion was the file
        // that failed. ENOSPC is the error that the injected fault stands for.
        EXPECT_EQ(saved.host.messages,
                  std::vector<std::string>{std::string(c.project) + ": " + std::strerror(ENOSPC)});
        EXPECT_TRUE(saved.document.Modified());
    }
}

TEST_F(ProjectFiles, RefusedLongTextWritesNothing) {
    fillDocument(project.document, project.tree);
    const auto path = folder / "lang.pvb";
    ASSERT_TRUE(project.document.SaveProject(path, FormatBinaryV11));
    const SavedFiles previous({path});
    // The good save before cleared the flag. Setting it again makes the later check show that a
    // refused save leaves it set.
    project.document.SetModified(true);
    // 70000 characters exceed the limit of 65535, so the refusal has to come before the existing
    // file is replaced.
    project.document.Variables().Add("Text", std::string(70000, 'a'), false);
    project.host.messages.clear();
    EXPECT_FALSE(project.document.SaveProject(path, FormatBinaryV11));
    previous.expectUnchanged("too long");
    ASSERT_EQ(project.host.messages.size(), 1u);
    // The literal is split after F6 because the "c" that follows is a hex digit. Only the
    // beginning of the message is compared, so text after this sentence is left open.
    EXPECT_EQ(project.host.messages[0].rfind("lang.pvb: Im PVB-Format ist ein Text h\xF6"
                                             "chstens 65535 Zeichen lang; "
                                             "der Wert der Variablen \"Text\" hat 70000 Zeichen.",
                                             0),
              0u)
        << project.host.messages[0];
    EXPECT_TRUE(project.document.Modified());
    EXPECT_EQ(filesIn(folder.path()), 1u);
    // The text format has no such limit.
    EXPECT_TRUE(project.document.SaveProject(folder / "lang.pvf", FormatText));
}

// Every format stores a setting as one line: a line break would cut it and lose what follows, and
// a NUL byte ends the text that holds it. The message says which of the two it is.
TEST_F(ProjectFiles, SettingWithALineBreakOrANulIsRefusedInEveryFormat) {
    fillDocument(project.document, project.tree);
    // The third value holds both a NUL byte and a line break, and the message names the NUL byte.
    // The "s" suffix is needed for the values with a NUL, which would otherwise be cut before the
    // test begins.
    const std::pair<std::string, const char*> values[] = {{"Zeile 1\r\nZeile 2", "einen Zeilenumbruch"},
                                                          {"Titel\0Rest"s, "ein Nullzeichen"},
                                                          {"A\0B\r\n"s, "ein Nullzeichen"}};
    for (const auto& [value, named] : values) {
        for (const auto& [file, format] :
             {std::pair{"umbruch.pvb", FormatBinaryV11}, std::pair{"umbruch10.pvb", FormatBinaryV10},
              std::pair{"umbruch.pvf", FormatText}}) {
            const auto path = folder / file;
            // Each round starts with a save that succeeds, so there is a good file that the
            // refused one could damage.
            ASSERT_TRUE(project.document.SaveProject(path, format)) << file;
            const std::size_t filesBefore = filesIn(folder.path());
            const SavedFiles previous({path});
            project.document.SetStringValue(1, value);
            project.host.messages.clear();
            EXPECT_FALSE(project.document.SaveProject(path, format)) << file;
            previous.expectUnchanged(file);
            EXPECT_EQ(filesIn(folder.path()), filesBefore) << file;
            ASSERT_EQ(project.host.messages.size(), 1u) << file;
            EXPECT_EQ(project.host.messages[0],
                      std::string(file) + ": Die Einstellung \"Title\" enth\xE4lt " + named +
                          " und kann so nicht gespeichert werden. Das Projekt wurde "
                          "nicht gespeichert.");
            EXPECT_TRUE(project.document.Modified());
            // Puts an acceptable title back, since the next round uses the same document and has
            // to save it first.
            project.document.SetStringValue(1, "Titel");
        }
    }
}

// A NUL byte in an item's caption, link or target, at any depth, is refused by every format, with
// the item named by the part of its caption before any NUL byte.
TEST_F(ProjectFiles, ItemTextWithANulIsRefusedInEveryFormat) {
    // "fill" adds the offending item to a document already saved, and "message" is the part of the
    // expected text that differs between cases; the shared ending is added at the comparison.
    struct Case {
        const char* what;
        std::function<void(ProjectDocument&)> fill;
        std::string message;
    };
    const Case cases[] = {
        {"caption", [](ProjectDocument& p) { p.top("Ho\0me"s, "a.htm"); },
         "Die Beschriftung des Men\xFCpunkts \"Ho...\""},
        {"link", [](ProjectDocument& p) { p.top("Home", "a\0.htm"s); },
         "Der Link des Men\xFCpunkts \"Home\""},
        {"target, below the depth V1.0 and text projects store",
         [](ProjectDocument& p) { p.add(p.add(p.add(p.top("A"), "B"), "C"), "Tief", "t.htm", "_to\0p"s); },
         "Das Ziel des Men\xFCpunkts \"Tief\""},
    };
    for (const Case& c : cases) {
        for (const auto& [file, format] :
             {std::pair{"null.pvb", FormatBinaryV11}, std::pair{"null10.pvb", FormatBinaryV10},
              std::pair{"null.pvf", FormatText}}) {
            // A folder per round keeps the file count independent of the other cases and formats.
            TempDir here;
            ProjectDocument saved;
            fillDocument(saved.document, saved.tree);
            ASSERT_TRUE(saved.document.SaveProject(here / file, format)) << c.what << " " << file;
            const std::size_t filesBefore = filesIn(here.path());
            const SavedFiles previous({here / file});
            // The bad item is added after the good save, so the file on disk and its snapshot come
            // from an acceptable document.
            c.fill(saved);
            saved.host.messages.clear();
            EXPECT_FALSE(saved.document.SaveProject(here / file, format)) << c.what << " " << file;
            previous.expectUnchanged(c.what);
            EXPECT_EQ(filesIn(here.path()), filesBefore);
            EXPECT_EQ(saved.host.messages,
                      std::vector<std::string>{std::string(file) + ": " + c.message +
                                               " enth\xE4lt ein Nullzeichen und kann so nicht gespeichert "
                                               "werden. Das Projekt wurde nicht gespeichert."})
                << c.what << " " << file;
        }
    }
}

// A text project stores every item and every variable in one line: a line break in a text it
// writes, or a NUL byte, which ends the text for the reader, would cut the line and make items or
// variables of the pieces. Texts that the text project does not write do not count.
TEST_F(ProjectFiles, TextProjectRefusesTextsThatWouldCutTheirLine) {
    struct Case {
        const char* what;
        std::function<void(ProjectDocument&)> fill;
        std::string named; // empty: the save succeeds
    };
    // The last two cases are the counterpart to the refusals. A line break in a variable's value
    // is flattened, while one in its name is refused. A break in "C" on the third level does no
    // harm, because a text project writes two levels.
    const Case cases[] = {
        {"caption", [](ProjectDocument& p) { p.top("Zeile 1\r\nZeile 2", "a.htm"); },
         "die Beschriftung des Men\xFCpunkts \"Zeile 1...\" enth\xE4lt einen Zeilenumbruch"},
        {"link", [](ProjectDocument& p) { p.top("Home", "a\nb.htm"); },
         "der Link des Men\xFCpunkts \"Home\" enth\xE4lt einen Zeilenumbruch"},
        {"target of a sub-menu item",
         [](ProjectDocument& p) { p.add(p.top("Home"), "Unter", "u.htm", "ma\rin"); },
         "das Ziel des Men\xFCpunkts \"Unter\" enth\xE4lt einen Zeilenumbruch"},
        {"variable name", [](ProjectDocument& p) { p.document.Variables().Add("Fu\r\nss", "x", false); },
         "der Name der Variablen \"Fu...\" enth\xE4lt einen Zeilenumbruch"},
        {"NUL in a value", [](ProjectDocument& p) { p.document.Variables().Add("Fuss", "a\0b"s, false); },
         "der Wert der Variablen \"Fuss\" enth\xE4lt ein Nullzeichen"},
        {"line breaks in a value are flattened",
         [](ProjectDocument& p) { p.document.Variables().Add("Fuss", "a\r\nb", false); }, ""},
        {"a depth-3 item is not written", [](ProjectDocument& p) { p.add(p.add(p.top("A"), "B"), "C\r\nD"); },
         ""},
    };
    for (const Case& c : cases) {
        TempDir here;
        const auto path = here / "zeile.pvf";
        ProjectDocument saved;
        fillDocument(saved.document, saved.tree);
        ASSERT_TRUE(saved.document.SaveProject(path, FormatText)) << c.what;
        const SavedFiles previous({path, here / "zeile.pvs", here / "zeile.pvv"});
        c.fill(saved);
        // Set by hand so that the check after a refusal does not depend on whether the change made
        // by the case marks the document as modified.
        saved.document.SetModified(true);
        saved.host.messages.clear();
        const bool stored = saved.document.SaveProject(path, FormatText);
        EXPECT_EQ(stored, c.named.empty()) << c.what;
        // A case that may be saved has rightly changed the files, so the checks for an untouched
        // project do not apply to it.
        if (stored) {
            continue;
        }
        previous.expectUnchanged(c.what);
        EXPECT_EQ(filesIn(here.path()), 3u) << c.what;
        ASSERT_EQ(saved.host.messages.size(), 1u) << c.what;
        EXPECT_EQ(saved.host.messages[0],
                  "zeile.pvf: Im PVF-Format steht jeder Men\xFCpunkt und jede Variable "
                  "in einer Zeile; " +
                      c.named + ". Das Projekt wurde nicht gespeichert.")
            << c.what;
        EXPECT_TRUE(saved.document.Modified()) << c.what;
        // The binary format holds such texts.
        EXPECT_TRUE(saved.document.SaveProject(here / "zeile.pvb", FormatBinaryV11)) << c.what;
    }
}

// A text project named like one of its companion files would be overwritten by it.
TEST_F(ProjectFiles, TextProjectNamedLikeItsCompanionIsRefused) {
    fillDocument(project.document, project.tree);
    for (const char* name : {"menu.pvs", "menu.pvv"}) {
        // The file exists beforehand with foreign content, which shows that the refusal comes
        // before anything is written over it.
        const auto path = folder.write(name, "bisher");
        project.document.SetModified(true);
        project.host.messages.clear();
        EXPECT_FALSE(project.document.SaveProject(path, FormatText)) << name;
        ASSERT_EQ(project.host.messages.size(), 1u) << name;
        EXPECT_EQ(project.host.messages[0],
                  std::string(name) + ": Die Projektdatei tr\xE4gt den Namen ihrer Einstellungs- oder "
                                      "Variablendatei (.pvs, .pvv). Das Projekt wurde nicht gespeichert.");
        EXPECT_EQ(ReadFileBytes(path), "bisher") << name;
        EXPECT_TRUE(project.document.Modified()) << name;
    }
    // The two files written by the loop are the whole content: a refused save leaves no companion
    // and no temporary file behind.
    EXPECT_EQ(filesIn(folder.path()), 2u);
    // Binary projects are one file and may have any name.
    EXPECT_TRUE(project.document.SaveProject(folder / "menu.pvs", FormatBinaryV11));
}

TEST_F(ProjectFiles, RootAndMessagesNameTheFileInWindows1252) {
    fillDocument(project.document, project.tree);
    // The name is given as UTF-8 for the file system, while the document holds it in Windows-1252:
    // "ü" becomes FC and the euro sign 80.
    const auto path = folder / std::filesystem::path(u8"Men\u00FC \u20AC.pvb");
    ASSERT_TRUE(project.document.SaveProject(path, FormatBinaryV11));
    EXPECT_EQ(project.tree.Root().Caption(), "Men\xFC \x80.pvb");

    ProjectDocument loaded;
    int format = 0;
    loaded.document.LoadProject(path, format);
    EXPECT_EQ(loaded.tree.Root().Caption(), "Men\xFC \x80.pvb");
    // The same document is used again. Its first load gave no message, so the list holds just the
    // one for the missing file.
    loaded.document.LoadProject(folder / std::filesystem::path(u8"\u00C4rger.pvb"), format);
    EXPECT_EQ(loaded.host.messages, std::vector<std::string>{"\xC4rger.pvb: "s + std::strerror(ENOENT)});
}

TEST_F(ProjectFiles, UnreadableSettingsFileFailsTheTextSaveNamingIt) {
    fillDocument(project.document, project.tree);
    // A folder with the name of the settings file exists but cannot be read as a file, which gives
    // EISDIR without any change of permissions.
    std::filesystem::create_directory(folder / "menu.pvs");
    EXPECT_FALSE(project.document.SaveProject(folder / "menu.pvf", FormatText));
    EXPECT_EQ(project.host.messages,
              std::vector<std::string>{"menu.pvf: menu.pvs: "s + std::strerror(EISDIR)});
    // A text save needs the old settings to keep their other lines, so failing to read them has to
    // stop it before the project file appears.
    EXPECT_FALSE(std::filesystem::exists(folder / "menu.pvf"));
}

TEST_F(ProjectFiles, UnknownFormatNumberIsRefused) {
    // 4 is none of the three known formats; the refusal gives one message and creates no file.
    EXPECT_FALSE(project.document.SaveProject(folder / "x.pvb", 4));
    EXPECT_EQ(project.host.messages.size(), 1u);
    EXPECT_EQ(filesIn(folder.path()), 0u);
}

// A real full file system, where the machine lets the test mount a small one.
TEST_F(ProjectFiles, FullFileSystemLeavesThePreviousProjectUnchanged) {
    const auto mountPoint = folder / "klein";
    std::filesystem::create_directory(mountPoint);
    // Mounting needs rights that a normal test run often lacks, so a failure here skips the test.
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    }
    // Unmounts on every way out, including a failed assertion that returns early. As a local
    // object it goes before the fixture's temporary folder, which could not be removed while the
    // mount is in place. MNT_DETACH lets the unmount succeed even if something in it is still
    // open.
    struct Unmount {
        std::filesystem::path path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{mountPoint};

    for (const int format : {FormatBinaryV11, FormatText}) {
        const auto path = mountPoint / (format == FormatText ? "voll.pvf" : "voll.pvb");
        ProjectDocument saved;
        fillDocument(saved.document, saved.tree);
        ASSERT_TRUE(saved.document.SaveProject(path, format));
        const SavedFiles previous(
            format == FormatText
                ? std::vector<std::filesystem::path>{path, mountPoint / "voll.pvs", mountPoint / "voll.pvv"}
                : std::vector<std::filesystem::path>{path});
        // Fill what is left, then make the project larger than any gap.
        {
            const std::string block(1024, 'f');
            std::FILE* filler = std::fopen((mountPoint / "filler").c_str(), "wb");
            ASSERT_NE(filler, nullptr);
            // Flushing after each block makes the lack of space show at once rather than at the
            // close. The loop ends on the first short write or failed flush, after at most 64
            // blocks of 1 KB.
            while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
                   std::fflush(filler) == 0) {
            }
            std::fclose(filler);
        }
        // 20000 bytes are more than the remainder of a partly filled block can take, yet below the
        // binary limit of 65535, so the save fails for lack of space and not for its length.
        saved.document.Variables().Add("Gross", std::string(20000, 'g'), false);
        saved.host.messages.clear();
        EXPECT_FALSE(saved.document.SaveProject(path, format));
        previous.expectUnchanged("full");
        ASSERT_EQ(saved.host.messages.size(), 1u);
        EXPECT_EQ(saved.host.messages[0], path.filename().string() + ": " + std::strerror(ENOSPC));
        // Frees the space for the text round, whose first save has to succeed on the same small
        // file system.
        std::filesystem::remove(mountPoint / "filler");
    }
}

} // namespace
