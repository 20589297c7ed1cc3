// The installed desktop integration, checked with the desktop's own tools: the menu entry
// validates, and a mime database built from the installed type definitions gives project files
// their types and the editor as their program.
#include "installedtree.h"

#include <regex>

namespace {

const std::string projectType = "application/x-pavonet-project";
const std::string textProjectType = "application/x-pavonet-text-project";

// What xdg-mime needs to answer from the test's data folder alone, with its generic (desktop
// independent) look-up: no desktop session named, the system's base types in XDG_DATA_DIRS.
EnvironmentChanges MimeEnvironment(const fs::path& dataHome) {
    EnvironmentChanges changes{{"XDG_DATA_HOME", dataHome.string()},
                               {"XDG_DATA_DIRS", "/usr/share"},
                               {"XDG_CONFIG_HOME", (dataHome.parent_path() / "config").string()},
                               {"XDG_CONFIG_DIRS", (dataHome.parent_path() / "config").string()}};
    for (const char* session : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                                "KDE_FULL_SESSION", "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID",
                                "MATE_DESKTOP_SESSION_ID", "DISPLAY", "WAYLAND_DISPLAY"}) {
        changes[session] = std::nullopt;
    }
    return changes;
}

// Skips a test that needs the tools DesktopData builds its databases with and asks them with.
#define SKIP_WITHOUT_DESKTOP_TOOLS()                                                                         \
    SKIP_WITHOUT_PROGRAM("update-mime-database");                                                            \
    SKIP_WITHOUT_PROGRAM("update-desktop-database");                                                         \
    SKIP_WITHOUT_PROGRAM("xdg-mime")

// A data folder like ~/.local/share holding the installed types and the menu entry, with the
// mime database and the desktop database built from them.
class DesktopData {
public:
    explicit DesktopData(const fs::path& prefix) {
        fs::create_directories(home() / "mime" / "packages");
        fs::create_directories(home() / "applications");
        fs::copy_file(InstalledData(prefix) / "mime" / "packages" / "pavonet.xml",
                      home() / "mime" / "packages" / "pavonet.xml");
        fs::copy_file(InstalledData(prefix) / "applications" / "pavonet.desktop",
                      home() / "applications" / "pavonet.desktop");
        m_mimeDatabase = RunProcess({"update-mime-database", (home() / "mime").string()});
        m_desktopDatabase = RunProcess({"update-desktop-database", (home() / "applications").string()});
    }
    fs::path home() const { return m_folder / "data"; }
    const ProcessResult& mimeDatabase() const { return m_mimeDatabase; }
    const ProcessResult& desktopDatabase() const { return m_desktopDatabase; }
    fs::path write(const std::string& name, const std::string& bytes) const {
        return m_folder.write("files/" + name, bytes);
    }

    std::string query(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"xdg-mime", "query"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const ProcessResult answer = RunProcess(command, MimeEnvironment(home()));
        EXPECT_EQ(answer.exitCode, 0) << Described(answer);
        return answer.out.substr(0, answer.out.find('\n'));
    }

private:
    TempDir m_folder;
    ProcessResult m_mimeDatabase;
    ProcessResult m_desktopDatabase;
};

std::string Fixture(const char* name) {
    return TempDir::read(fs::path(PAVONET_TEST_DATA_DIR) / "projects" / name);
}

// The value of key in the [Desktop Entry] group of a desktop file.
std::string DesktopValue(const std::string& entry, const std::string& key) {
    std::smatch match;
    if (std::regex_search(entry, match, std::regex("(^|\n)" + key + "=([^\n]*)"))) {
        return match[2];
    }
    return {};
}

} // namespace

TEST(InstalledDesktopEntry, ValidatesWithoutAnyRemark) {
    SKIP_WITHOUT_PROGRAM("desktop-file-validate");
    ASSERT_INSTALLED(prefix);
    const ProcessResult validated = RunProcess(
        {"desktop-file-validate", (InstalledData(prefix) / "applications" / "pavonet.desktop").string()});
    EXPECT_EQ(validated.exitCode, 0) << Described(validated);
    EXPECT_EQ(validated.out + validated.err, "");
}

TEST(InstalledDesktopEntry, StartsTheInstalledEditorWithTheProjectTypes) {
    ASSERT_INSTALLED(prefix);
    const std::string entry = TempDir::read(InstalledData(prefix) / "applications" / "pavonet.desktop");
    // The program is looked up in PATH, where the installation's bin folder lies.
    EXPECT_EQ(DesktopValue(entry, "Exec"), "pavonet %f");
    EXPECT_TRUE(fs::is_regular_file(InstalledPrograms(prefix) / "pavonet"));
    EXPECT_EQ(DesktopValue(entry, "Icon"), "pavonet");
    EXPECT_TRUE(fs::is_regular_file(InstalledData(prefix) / "icons" / "hicolor" / "scalable" / "apps" /
                                    "pavonet.svg"));

    // Exactly the types the installed definitions declare.
    const std::string definitions =
        TempDir::read(InstalledData(prefix) / "mime" / "packages" / "pavonet.xml");
    std::string declared;
    const std::regex type(R"re(<mime-type type="([^"]+)")re");
    for (auto match = std::sregex_iterator(definitions.begin(), definitions.end(), type);
         match != std::sregex_iterator(); ++match) {
        declared += (*match)[1].str() + ";";
    }
    EXPECT_EQ(declared, projectType + ";" + textProjectType + ";");
    EXPECT_EQ(DesktopValue(entry, "MimeType"), declared);
}

TEST(InstalledMimeTypes, NameProjectFilesByExtensionAndByContent) {
    SKIP_WITHOUT_DESKTOP_TOOLS();
    // Without it xdg-mime asks file(1), which knows nothing of the types installed here.
    SKIP_WITHOUT_PROGRAM("mimetype");
    ASSERT_INSTALLED(prefix);
    const DesktopData data(prefix);
    ASSERT_EQ(data.mimeDatabase().exitCode, 0) << Described(data.mimeDatabase());

    struct Case {
        const char* name;
        std::string bytes;
        std::string type;
    };
    const std::vector<Case> cases{
        {"menu.pvb", Fixture("home-v11.pvb"), projectType},
        {"older.pvb", Fixture("orphan-v10.pvb"), projectType},
        {"shop.pvf", Fixture("shop.pvf"), textProjectType},
        // An older text project has no header: its extension alone names it.
        {"older.pvf", Fixture("older.pvf"), textProjectType},
        // Renamed or without extension, the content tells.
        {"project.dat", Fixture("home-v11.pvb"), projectType},
        {"project", Fixture("shop.pvf"), textProjectType},
        {"lower-case", "pvf 2\r\nHome\r\n", textProjectType},
        {"mixed-case", "Pvf2\r\nHome\r\n", textProjectType},
        // Neither a lower-case binary magic (the program reads no binary project from it) nor a
        // plain text file is taken for a project.
        {"lower.dat", std::string("\x03pvb\x01\x01\x00\x00\x00\x00", 10), "application/octet-stream"},
        {"notes.txt", "Home\r\nKontakt\r\n", "text/plain"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(data.query({"filetype", data.write(row.name, row.bytes).string()}), row.type);
    }
}

TEST(InstalledMimeTypes, OpenWithTheEditor) {
    SKIP_WITHOUT_DESKTOP_TOOLS();
    ASSERT_INSTALLED(prefix);
    const DesktopData data(prefix);
    ASSERT_EQ(data.mimeDatabase().exitCode, 0) << Described(data.mimeDatabase());
    ASSERT_EQ(data.desktopDatabase().exitCode, 0) << Described(data.desktopDatabase());
    for (const std::string& type : {projectType, textProjectType}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(data.query({"default", type}), "pavonet.desktop");
    }
}

TEST(InstalledDesktopEntry, SpeaksEnglishAndGerman) {
    ASSERT_INSTALLED(prefix);
    const std::string entry = TempDir::read(InstalledData(prefix) / "applications" / "pavonet.desktop");
    // The product's name is the same in every language; the texts that describe it are not.
    EXPECT_EQ(DesktopValue(entry, "Name"), "Pavonet");
    for (const std::string key : {"GenericName", "Comment", "Keywords"}) {
        SCOPED_TRACE(key);
        const std::string english = DesktopValue(entry, key);
        const std::string german = DesktopValue(entry, key + R"(\[de\])");
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(german.empty());
        EXPECT_NE(english, german);
    }
    EXPECT_EQ(DesktopValue(entry, R"(Comment\[de\])"), "Navigationsmenüs für Webseiten erstellen");

    // Every project type has an English comment and a German one.
    const std::string definitions =
        TempDir::read(InstalledData(prefix) / "mime" / "packages" / "pavonet.xml");
    const std::regex typeWithComments(R"re(<mime-type type="([^"]+)">\s*<comment>([^<]+)</comment>\s*)re"
                                      R"re(<comment xml:lang="de">([^<]+)</comment>)re");
    std::vector<std::string> commented;
    for (auto match = std::sregex_iterator(definitions.begin(), definitions.end(), typeWithComments);
         match != std::sregex_iterator(); ++match) {
        commented.push_back((*match)[1].str());
        EXPECT_NE((*match)[2].str(), (*match)[3].str()) << (*match)[1].str();
    }
    EXPECT_EQ(commented, (std::vector<std::string>{projectType, textProjectType}));
}
