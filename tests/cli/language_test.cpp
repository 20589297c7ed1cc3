// pavonet-cli in the user's language: German (today's texts, byte for byte) under a German locale,
// under C and with no locale set; English under any other. The system's reasons follow the locale.
#include "clirunner.h"

#include "tempdir.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path HelpFolder = fs::path(PAVONET_SOURCE_DIR) / "tests" / "cli" / "help";
const fs::path TestTemplates = fs::path(PAVONET_TEST_DATA_DIR) / "templates";

// A locale setting of the user: LANG's value, or none at all.
struct Locale {
    const char* name;     // for the trace
    const char* lang;     // LANG, or nullptr for none
    const char* expected; // "de" or "en": the language the tool must speak
};

const Locale kLocales[] = {
    {"German", "de_DE.UTF-8", "de"},
    {"C", "C", "de"},
    {"none", nullptr, "de"},
    {"English", "en_US.UTF-8", "en"},
};

bool localeInstalled(const char* name) {
    // The test's own process may switch locales freely; it is put back to "C" at once.
    const bool installed = std::setlocale(LC_ALL, name) != nullptr;
    std::setlocale(LC_ALL, "C");
    return installed;
}

// The test's environment without the locale's variables, with LANG as the row says.
std::vector<std::string> environmentFor(const Locale& locale) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (name != "LANGUAGE" && name != "LANG" && name.rfind("LC_", 0) != 0) {
            entries.push_back(text);
        }
    }
    if (locale.lang != nullptr) {
        entries.push_back(std::string("LANG=") + locale.lang);
    }
    return entries;
}

CliResult runIn(const Locale& locale, const std::vector<std::string>& arguments,
                const fs::path& workingFolder = {}) {
    std::vector<std::string> environment = environmentFor(locale);
    std::vector<char*> pointers;
    for (std::string& entry : environment) {
        pointers.push_back(entry.data());
    }
    pointers.push_back(nullptr);
    std::vector<std::string> call{CliProgram().string()};
    call.insert(call.end(), arguments.begin(), arguments.end());
    if (auto result = RunCapturedProcess(call, pointers.data(), workingFolder)) {
        return *result;
    }
    ADD_FAILURE() << "cannot start " << CliProgram().string();
    return {};
}

// Skips (with the reason) when a locale that the row needs is not installed on this machine;
// scripts/install-deps.sh generates both.
#define REQUIRE_LOCALE(locale)                                                                               \
    if ((locale).lang != nullptr && !localeInstalled((locale).lang)) {                                       \
        GTEST_SKIP() << "the locale " << (locale).lang << " is not installed (scripts/install-deps.sh)";     \
    }

// The expected text in the row's language.
std::string inLanguage(const Locale& locale, const std::string& german, const std::string& english) {
    return std::string(locale.expected) == "de" ? german : english;
}

TEST(CliLanguage, HelpOfTheProgramAndOfEveryCommand) {
    for (const Locale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        REQUIRE_LOCALE(locale);
        for (const char* command :
             {"", "show", "convert", "generate", "check", "templates", "import", "export"}) {
            SCOPED_TRACE(command);
            std::vector<std::string> arguments;
            if (*command != '\0') {
                arguments.emplace_back(command);
            }
            arguments.emplace_back("--help");
            const CliResult help = runIn(locale, arguments);
            EXPECT_EQ(help.exitCode, 0);
            EXPECT_EQ(help.err, "");
            const std::string page = std::string(*command != '\0' ? command : "main") + ".txt";
            EXPECT_EQ(help.out, ReadFileBytes(HelpFolder / locale.expected / page));
        }
    }
}

TEST(CliLanguage, UsageErrors) {
    for (const Locale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        REQUIRE_LOCALE(locale);
        const CliResult missing = runIn(locale, {"convert", "menu.pvb"});
        EXPECT_EQ(missing.exitCode, 2);
        EXPECT_EQ(missing.err, inLanguage(locale,
                                          "pavonet-cli: Es fehlt das Argument AUSGABE.\n"
                                          "Aufruf: pavonet-cli convert [OPTIONEN] EINGABE AUSGABE\n"
                                          "Mehr mit: pavonet-cli convert --help\n",
                                          "pavonet-cli: The argument OUTPUT is missing.\n"
                                          "Usage: pavonet-cli convert [OPTIONS] INPUT OUTPUT\n"
                                          "For more, run: pavonet-cli convert --help\n"));
        const CliResult unknown = runIn(locale, {"--bogus"});
        EXPECT_EQ(unknown.exitCode, 2);
        EXPECT_EQ(PrintedLines(unknown.err).front(),
                  inLanguage(locale, "pavonet-cli: Unbekannte Option: --bogus",
                             "pavonet-cli: Unknown option: --bogus"));
        const CliResult value = runIn(locale, {"convert", "a.pvb", "b.pvb", "--allow-loss=bla"});
        EXPECT_EQ(value.exitCode, 2);
        EXPECT_EQ(PrintedLines(value.err).front(),
                  inLanguage(locale, "pavonet-cli: Ungültiger Wert für die Option --allow-loss: bla",
                             "pavonet-cli: Invalid value for the option --allow-loss: bla"));
    }
}

// The tool's text and the system's reason: German only under a German locale (the C locale has
// no language of its own for the system's messages, which stay English there).
TEST(CliLanguage, AFileThatCannotBeReadWithTheSystemsReason) {
    for (const Locale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        REQUIRE_LOCALE(locale);
        const bool germanReason = locale.lang != nullptr && std::string(locale.lang) == "de_DE.UTF-8";
        const std::string reason =
            germanReason ? "Datei oder Verzeichnis nicht gefunden" : "No such file or directory";
        TempDir folder;
        for (const char* name : {"missing.pvb", "missing.json"}) {
            const CliResult shown = runIn(locale, {"show", name}, folder.path());
            EXPECT_EQ(shown.exitCode, 1);
            EXPECT_EQ(shown.err, std::string(name) + ": " + reason + "\n");
        }
    }
}

// A project whose content no format allows: the engine's and the JSON reader's messages with
// their parts, formed in the user's language.
TEST(CliLanguage, ContentThatAFormatRefuses) {
    for (const Locale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        REQUIRE_LOCALE(locale);
        TempDir folder;
        folder.write("list.json", R"({"items": 5})");
        const CliResult notList = runIn(locale, {"show", "list.json"}, folder.path());
        EXPECT_EQ(notList.exitCode, 1);
        EXPECT_EQ(notList.err, inLanguage(locale, "list.json: Das Feld items muss eine Liste sein.\n",
                                          "list.json: The field items must be an array.\n"));

        folder.write("break.json", R"({"items": [{"caption": "Zwei\nZeilen"}]})");
        const CliResult unsaved = runIn(locale, {"convert", "break.json", "break.pvf"}, folder.path());
        EXPECT_EQ(unsaved.exitCode, 1);
        EXPECT_EQ(
            unsaved.err,
            inLanguage(
                locale,
                "break.pvf: Im PVF-Format steht jeder Menüpunkt und jede Variable in einer Zeile; die "
                "Beschriftung des Menüpunkts \"Zwei...\" enthält einen Zeilenumbruch. Das Projekt wurde "
                "nicht gespeichert.\n",
                "break.pvf: In the PVF format every menu item and every variable stands on one line; "
                "the caption of the menu item \"Zwei...\" contains a line break. The project has not "
                "been saved.\n"));
        EXPECT_FALSE(fs::exists(folder / "break.pvf"));

        const std::string futureVersion = std::string("\x03PVB\x01\x07", 6);
        folder.write("future.pvb", futureVersion);
        const CliResult future = runIn(locale, {"show", "future.pvb"}, folder.path());
        EXPECT_EQ(future.exitCode, 1);
        EXPECT_EQ(future.err, inLanguage(locale, "Das Format dieser PVB Version wird nicht unterstützt\n",
                                         "The format of this PVB version is not supported\n"));
    }
}

TEST(CliLanguage, GenerationFailures) {
    for (const Locale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        REQUIRE_LOCALE(locale);
        TempDir folder;
        folder.write("menu.json", R"({"settings": {"Template": "worked"}, "items": [{"caption": "A"}]})");
        // A main file that Windows-1252 cannot name: the tool refuses it before generating.
        const fs::path snowman = folder / "\u2603.htm";
        const CliResult unnamed = runIn(
            locale,
            {"generate", "menu.json", "--templates", TestTemplates.string(), "--output", snowman.string()},
            folder.path());
        EXPECT_EQ(unnamed.exitCode, 1);
        EXPECT_EQ(unnamed.err, inLanguage(locale,
                                          "Der Pfad " + snowman.string() +
                                              " enthält Zeichen, die es in Windows-1252 nicht gibt.\n",
                                          "The path " + snowman.string() +
                                              " contains characters that Windows-1252 does not have.\n"));
        EXPECT_EQ(unnamed.out, "");

        // A main file in a "folder" that is a file: the system's reason in the user's language.
        folder.write("plain", "");
        const CliResult unwritten =
            runIn(locale,
                  {"generate", "menu.json", "--templates", TestTemplates.string(), "--output", "plain/m.htm"},
                  folder.path());
        EXPECT_EQ(unwritten.exitCode, 1);
        const bool germanReason = locale.lang != nullptr && std::string(locale.lang) == "de_DE.UTF-8";
        const std::string reason = germanReason ? ": Ist kein Verzeichnis\n" : ": Not a directory\n";
        EXPECT_TRUE(unwritten.err.ends_with(reason)) << unwritten.err;
        EXPECT_EQ(unwritten.err, inLanguage(locale,
                                            "Die Datei " + (folder / "plain" / "m.htm").string() +
                                                " konnte nicht geschrieben werden" + reason,
                                            "The file " + (folder / "plain" / "m.htm").string() +
                                                " could not be written" + reason));

        // A template set that is not there: the engine's message.
        folder.write("absent.json", R"({"settings": {"Template": "fehlt"}, "items": [{"caption": "A"}]})");
        const CliResult noSet = runIn(
            locale, {"generate", "absent.json", "--templates", TestTemplates.string(), "--output", "m.htm"},
            folder.path());
        EXPECT_EQ(noSet.exitCode, 1);
        EXPECT_EQ(noSet.err, inLanguage(locale, "Die Menüvorlage ist nicht vorhanden.\n",
                                        "The menu template does not exist.\n"));
    }
}

// The menu check's findings: printed by check on standard output, by generate on standard error.
TEST(CliLanguage, MenuCheckFindings) {
    for (const Locale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        REQUIRE_LOCALE(locale);
        TempDir folder;
        folder.write(
            "menu.json",
            R"({"settings": {"Template": "worked"}, "items": [{"caption": "Über", "link": "a b.htm"}]})");
        const std::string finding = inLanguage(
            locale,
            "Eintrag \"Über\" (Position 1): Der Link \"a b.htm\" enthält Leerzeichen, die kodiert "
            "werden müssen; richtig wäre \"a%20b.htm\".\n",
            "Item \"Über\" (position 1): The link \"a b.htm\" contains spaces that must be encoded; "
            "the correct form is \"a%20b.htm\".\n");
        const CliResult checked =
            runIn(locale, {"check", "menu.json", "--templates", TestTemplates.string()}, folder.path());
        EXPECT_EQ(checked.exitCode, 1);
        EXPECT_EQ(checked.out, finding);
        const CliResult generated = runIn(
            locale, {"generate", "menu.json", "--templates", TestTemplates.string(), "--output", "m.htm"},
            folder.path());
        EXPECT_EQ(generated.exitCode, 0);
        EXPECT_EQ(generated.err, finding);
    }
}

} // namespace
