// Generated menu files keep the permissions of the files they replace (a site's files may be
// shared with a web server's group); a new file gets the usual ones, as the umask allows.
#include "generationfixture.h"

#include "menufilewriter.h"
#include "umaskscope.h"

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::perms modeOf(const fs::path& file) {
    return fs::status(file).permissions();
}

// The worked example with C given a child: menu.htm, menu_child2.htm and menu_child3.htm.
class MenuFilePermissions : public GenerationFixture {
protected:
    void SetUp() override { useThreeFileExample(); }
    fs::path oldOutput(const std::string& name, mode_t mode) {
        const fs::path file = temp.write(fs::path("out") / name, "old");
        fs::permissions(file, fs::perms(mode));
        return file;
    }
};

// Under each umask one file is narrower than a new file would be and one is wider (the umask
// would cut it): both keep their modes.
TEST_F(MenuFilePermissions, AGenerationKeepsTheModesOfTheFilesItReplaces) {
    const struct {
        mode_t umask;
        mode_t mainMode;
        mode_t subMenuMode;
    } rows[] = {{022, 0640, 0664}, {027, 0600, 0644}, {077, 0604, 0755}, {0, 0644, 0660}};
    for (const auto& row : rows) {
        fs::remove_all(temp / "out");
        fs::create_directories(temp / "out");
        oldOutput("menu.htm", row.mainMode);
        oldOutput("menu_child2.htm", row.subMenuMode);
        {
            const UmaskScope scope(row.umask);
            document.Generate();
        }
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        EXPECT_EQ(outputFiles(),
                  (std::vector<std::string>{"menu.htm", "menu_child2.htm", "menu_child3.htm"}));
        EXPECT_NE(readOutput("menu.htm"), "old");
        EXPECT_NE(readOutput("menu_child2.htm"), "old");
        EXPECT_EQ(modeOf(output("menu.htm")), fs::perms(row.mainMode)) << std::oct << row.umask;
        EXPECT_EQ(modeOf(output("menu_child2.htm")), fs::perms(row.subMenuMode)) << std::oct << row.umask;
        // A new file: the usual permissions, never only the owner's.
        EXPECT_EQ(modeOf(output("menu_child3.htm")), fs::perms(0666 & ~row.umask)) << std::oct << row.umask;
    }
}

TEST_F(MenuFilePermissions, AnAllInOneMenuKeepsItsMode) {
    temp.write("templates/worked/template.ini",
               "[Main]\r\nall_in_one=1\r\n[Level]\r\nLevel0=top\r\nLevel1=sub\r\n");
    const UmaskScope scope(022);
    for (const mode_t mode : std::initializer_list<mode_t>{0640, 0666, 0600}) {
        oldOutput("menu.htm", mode);
        document.Generate();
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        EXPECT_EQ(outputFiles(), std::vector<std::string>{"menu.htm"});
        EXPECT_NE(readOutput("menu.htm"), "old");
        EXPECT_EQ(modeOf(output("menu.htm")), fs::perms(mode)) << std::oct << mode;
    }
    fs::remove(output("menu.htm"));
    document.Generate();
    EXPECT_EQ(modeOf(output("menu.htm")), fs::perms(0644));
}

// The same on one thread and on several, and through a link: the file it leads to keeps its mode.
TEST_F(MenuFilePermissions, TheMenuFileWriterKeepsModesOnAnyNumberOfThreads) {
    const UmaskScope scope(022);
    for (const unsigned threads : {1u, 4u}) {
        fs::remove_all(temp / "out");
        fs::create_directories(temp / "out");
        oldOutput("a.htm", 0660);
        oldOutput("site/c.htm", 0604);
        ASSERT_EQ(::symlink((temp / "out" / "site" / "c.htm").c_str(), output("c.htm").c_str()), 0);
        std::vector<MenuFileJob> jobs;
        for (const char* name : {"a.htm", "b.htm", "c.htm"}) {
            jobs.push_back({output(name), [name] { return std::string("new ") + name; }});
        }
        WriteMenuFiles(jobs, threads);
        EXPECT_EQ(readOutput("a.htm"), "new a.htm");
        EXPECT_EQ(readOutput("site/c.htm"), "new c.htm");
        EXPECT_TRUE(fs::is_symlink(output("c.htm")));
        EXPECT_EQ(modeOf(output("a.htm")), fs::perms(0660)) << threads;
        EXPECT_EQ(modeOf(output("b.htm")), fs::perms(0644)) << threads;
        EXPECT_EQ(modeOf(output("site/c.htm")), fs::perms(0604)) << threads;
    }
}

} // namespace
