// The command line of pavonet-cli, parsed with CLI11, with German help and usage messages.
#include "commandline.h"

#include "commands.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramName = "pavonet-cli";
constexpr int kExitUsage = 2;
constexpr const char* kExitCodesText =
    "Rückgabewerte: 0 Erfolg, 1 die Arbeit ist misslungen (Meldung auf stderr), 2 falscher Aufruf.";

// A call that does not say what to do, or says it wrongly; the text is UTF-8.
class UsageError : public std::runtime_error {
public:
    UsageError(const std::string& message, const CLI::App* command)
        : std::runtime_error(message)
        , m_command(command) {}
    const CLI::App* command() const { return m_command; }

private:
    const CLI::App* m_command;
};

struct Arguments {
    std::string project;
    std::string input;
    std::string output;
    std::string format;
    bool allowLoss = false;
    std::string templates;
    std::string generateOutput;
};

// CLI11's help with German labels. Arguments are checked by the commands themselves (for German
// messages), so CLI11 takes them all as optional; the usage line shows what is really needed.
class GermanFormatter : public CLI::Formatter {
public:
    std::string make_option_usage(const CLI::Option* option) const override { return option->get_name(); }
    std::string make_usage(const CLI::App* app, std::string name) const override {
        std::string usage = CLI::Formatter::make_usage(app, std::move(name));
        const std::string optionalCommand = " [" + get_label("SUBCOMMAND") + "]";
        if (const auto at = usage.find(optionalCommand); at != std::string::npos) {
            usage.replace(at, optionalCommand.size(), " " + get_label("SUBCOMMAND") + " ...");
        }
        return usage;
    }
};

std::shared_ptr<CLI::Formatter> useGermanLabels(CLI::App& app) {
    auto formatter = std::make_shared<GermanFormatter>();
    formatter->label("Usage", "Aufruf");
    formatter->label("OPTIONS", "OPTIONEN");
    formatter->label("SUBCOMMAND", "BEFEHL");
    formatter->label("SUBCOMMANDS", "BEFEHLE");
    formatter->label("Positionals", "Argumente");
    formatter->label("REQUIRED", "(nötig)");
    formatter->column_width(26);
    app.formatter(formatter);
    return formatter;
}

// Options of every command share one German group; the help flag is created before we can say so.
void germanHelpFlag(CLI::App& command) {
    command.set_help_flag("-h,--help", "Diese Hilfe zeigen und beenden")->group("Optionen");
}

CLI::Option* addPath(CLI::App& command, const char* name, std::string& value, const char* description,
                     const char* typeName) {
    return command.add_option(name, value, description)
        ->type_name(typeName)
        ->group("Optionen")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

CLI::Option* addPositional(CLI::App& command, const char* name, std::string& value, const char* description) {
    return command.add_option(name, value, description)->type_name("");
}

// The usage line of the command that was called, for a usage error.
std::string usageOf(const CLI::Formatter& formatter, const CLI::App& root, const CLI::App* command) {
    const CLI::App& shown = command != nullptr ? *command : root;
    const std::string name =
        &shown == &root ? std::string(kProgramName) : std::string(kProgramName) + " " + shown.get_name();
    return formatter.make_usage(&shown, name);
}

// True when the argument stands after the first "--" of the call (and not before it): "--" ends
// the options, so whatever follows it is an argument, whatever it looks like.
bool afterEndOfOptions(const std::vector<std::string>& call, const std::string& argument) {
    const auto end = std::find(call.begin(), call.end(), "--");
    return end != call.end() && std::find(call.begin(), end, argument) == end &&
           std::find(end + 1, call.end(), argument) != call.end();
}

// Refuses the first argument CLI11 could not place, as the user typed it. call is the whole
// command line; CLI11 keeps the "--" that ends the options among these arguments.
void refuseExtras(const std::vector<std::string>& extras, const std::vector<std::string>& call,
                  const CLI::App* command, bool commandExpected) {
    bool markerSkipped = false;
    for (const std::string& argument : extras) {
        if (argument == "--" && !markerSkipped) {
            markerSkipped = true;
            continue;
        }
        const bool isArgument = afterEndOfOptions(call, argument);
        if (!isArgument && !argument.empty() && argument.front() == '-' && argument != "-") {
            throw UsageError("Unbekannte Option: " + argument, command);
        }
        if (commandExpected && !isArgument) {
            throw UsageError("Unbekannter Befehl: " + argument, command);
        }
        throw UsageError("Überzähliges Argument: " + argument, command);
    }
}

void requirePositional(const CLI::App& command, const char* name) {
    if (command.get_option(name)->count() == 0) {
        throw UsageError(std::string("Es fehlt das Argument ") + name + ".", &command);
    }
}

OutputFormat outputFormat(const Arguments& arguments, const CLI::App& command) {
    const std::string& chosen = arguments.format;
    if (!chosen.empty() || command.get_option("--format")->count() > 0) {
        if (chosen == "pvb") {
            return OutputFormat::BinaryV11;
        }
        if (chosen == "pvb10") {
            return OutputFormat::BinaryV10;
        }
        if (chosen == "pvf") {
            return OutputFormat::Text;
        }
        if (chosen == "json") {
            return OutputFormat::Json;
        }
        throw UsageError("Unbekanntes Format \"" + chosen + "\": möglich sind pvb, pvb10, pvf und json.",
                         &command);
    }
    const std::string extension = lowerCaseExtension(arguments.output);
    if (extension == ".pvb") {
        return OutputFormat::BinaryV11;
    }
    if (extension == ".pvf") {
        return OutputFormat::Text;
    }
    if (extension == ".json") {
        return OutputFormat::Json;
    }
    throw UsageError("Das Format von AUSGABE folgt aus der Endung (.pvb, .pvf oder .json); für " +
                         arguments.output + " geben Sie es mit --format an.",
                     &command);
}

std::optional<fs::path> optionalPath(const CLI::App& command, const char* name, const std::string& value) {
    if (command.get_option(name)->count() == 0) {
        return std::nullopt;
    }
    return fs::path(value);
}

// The German text for a parse error of CLI11; its own texts are English.
std::string germanParseError(const CLI::ParseError& error) {
    const std::string text = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        const std::string option = text.substr(0, text.find(':'));
        return "Die Option " + option + " braucht einen Wert.";
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        // Only a flag converts its value ("--allow-loss=bla"); CLI11 says "Could not convert:
        // --allow-loss = bla", or "--allow-loss: ..." for a flag given several values.
        const std::size_t nameAt = text.find('-');
        if (nameAt == std::string::npos) {
            return "Ungültiger Wert.";
        }
        const std::size_t nameEnd = text.find_first_of(" :", nameAt);
        const std::string option = text.substr(nameAt, nameEnd - nameAt);
        const std::string separator = " = ";
        const std::size_t valueAt = text.find(separator, nameAt);
        if (valueAt == std::string::npos) {
            return "Ungültiger Wert für die Option " + option + ".";
        }
        return "Ungültiger Wert für die Option " + option + ": " + text.substr(valueAt + separator.size());
    }
    return "Ungültiger Aufruf: " + text;
}

int printUsageError(const CLI::Formatter& formatter, const CLI::App& root, const std::string& message,
                    const CLI::App* command) {
    const std::string name = command != nullptr && command != &root
                                 ? std::string(kProgramName) + " " + command->get_name()
                                 : kProgramName;
    std::cerr << kProgramName << ": " << message << '\n'
              << usageOf(formatter, root, command) << "Mehr mit: " << name << " --help\n"
              << std::flush;
    return kExitUsage;
}

} // namespace

int runCommandLine(int argc, char** argv) {
    CLI::App app(
        "Erzeugt Navigationsmenüs und wandelt Pavonet-Projekte um, mit derselben Maschine wie der "
        "Editor.\nEin PROJEKT ist ein binäres Projekt (.pvb), ein Textprojekt (.pvf) oder, wenn sein "
        "Name auf .json endet, ein JSON-Dokument.",
        kProgramName);
    const std::shared_ptr<CLI::Formatter> formatter = useGermanLabels(app);
    germanHelpFlag(app);
    app.set_version_flag("-V,--version", programVersion, "Die Version des Programms zeigen und beenden")
        ->group("Optionen");
    app.allow_extras();
    app.require_subcommand(0, 1);

    Arguments arguments;

    CLI::App* show = app.add_subcommand("show", "PROJEKT laden und als JSON ausgeben");
    addPositional(*show, "PROJEKT", arguments.project, "Das Projekt");

    CLI::App* convert = app.add_subcommand("convert", "EINGABE laden und als AUSGABE schreiben");
    addPositional(*convert, "EINGABE", arguments.input, "Das gelesene Projekt");
    addPositional(*convert, "AUSGABE", arguments.output, "Die geschriebene Datei");
    addPath(*convert, "--format", arguments.format,
            "pvb (V1.1), pvb10 (V1.0), pvf (Textprojekt mit .pvs und .pvv) oder json; ohne die Option folgt "
            "es aus der Endung von AUSGABE",
            "FORMAT");
    convert
        ->add_flag("--allow-loss", arguments.allowLoss,
                   "Auch ein Menü mit mehr als zwei Ebenen als pvb10 oder pvf schreiben; die tieferen "
                   "Einträge fallen dabei weg")
        ->group("Optionen");

    CLI::App* generate =
        app.add_subcommand("generate", "Das Menü von PROJEKT erzeugen, wie \"Quellcode "
                                       "erstellen\" im Editor; gibt jede geschriebene Datei aus und die "
                                       "Befunde der Menüprüfung auf stderr");
    addPositional(*generate, "PROJEKT", arguments.project, "Das Projekt");
    addPath(*generate, "--templates", arguments.templates,
            "Der Ordner mit den Menüvorlagen (sonst der des Programms)", "ORDNER");
    addPath(*generate, "--output", arguments.generateOutput,
            "Die Hauptdatei des Menüs, statt der Einstellung \"Filename\" des Projekts", "DATEI");

    CLI::App* check = app.add_subcommand(
        "check", "Das Menü von PROJEKT prüfen, bevor es veröffentlicht wird; gibt jeden Befund auf einer "
                 "Zeile aus (Rückgabewert 1, wenn es einen gibt)");
    addPositional(*check, "PROJEKT", arguments.project, "Das Projekt");
    addPath(*check, "--templates", arguments.templates,
            "Der Ordner mit den Menüvorlagen (sonst der des Programms)", "ORDNER");

    CLI::App* templates =
        app.add_subcommand("templates", "Die angebotenen Menüvorlagen zeigen, eine je Zeile");
    addPath(*templates, "--templates", arguments.templates,
            "Der Ordner mit den Menüvorlagen (sonst der des Programms)", "ORDNER");

    for (CLI::App* command : {show, convert, generate, check, templates}) {
        command->footer(kExitCodesText);
        germanHelpFlag(*command);
        command->group("Befehle");
        command->allow_extras();
    }
    check->footer(
        "Rückgabewerte: 0 kein Befund, 1 Befunde (auf stdout) oder die Arbeit ist misslungen (Meldung auf "
        "stderr), 2 falscher Aufruf.");

    app.footer(std::string("Beispiele:\n"
                           "  pavonet-cli show menu.pvb\n"
                           "  pavonet-cli convert menu.pvb menu.json\n"
                           "  pavonet-cli convert menu.json menu.pvb\n"
                           "  pavonet-cli convert menu.pvb menu.pvf --allow-loss\n"
                           "  pavonet-cli generate menu.pvb --output site/menu.htm\n"
                           "  pavonet-cli check menu.pvb\n"
                           "  pavonet-cli templates\n\n") +
               kExitCodesText);

    const std::vector<std::string> call(argv + (argc > 0 ? 1 : 0), argv + argc);
    try {
        app.parse(argc, argv);

        const auto chosen = app.get_subcommands();
        if (chosen.empty()) {
            refuseExtras(app.remaining(false), call, &app, true);
            throw UsageError("Kein Befehl angegeben.", &app);
        }
        CLI::App* command = chosen.front();
        refuseExtras(command->remaining(false), call, command, false);
        // What the command could not place goes back to the program (after a "--" that follows
        // the command's last argument, say): it is still too much for the command.
        refuseExtras(app.remaining(false), call, command, false);
        if (command == show) {
            requirePositional(*show, "PROJEKT");
            return runShow(arguments.project);
        }
        if (command == convert) {
            requirePositional(*convert, "EINGABE");
            requirePositional(*convert, "AUSGABE");
            const OutputFormat format = outputFormat(arguments, *convert);
            return runConvert(arguments.input, arguments.output, format, arguments.allowLoss);
        }
        if (command == generate) {
            requirePositional(*generate, "PROJEKT");
            return runGenerate(arguments.project, optionalPath(*generate, "--templates", arguments.templates),
                               optionalPath(*generate, "--output", arguments.generateOutput));
        }
        if (command == check) {
            requirePositional(*check, "PROJEKT");
            return runCheck(arguments.project, optionalPath(*check, "--templates", arguments.templates));
        }
        return runTemplates(optionalPath(*templates, "--templates", arguments.templates));
    } catch (const CLI::CallForHelp&) {
        std::string help = app.help();
        if (!help.empty() && help.back() != '\n') {
            help += '\n';
        }
        std::cout << help;
        return finishOutput();
    } catch (const CLI::CallForVersion& version) {
        if (*version.what() == '\0') {
            std::cerr << kProgramName << ": Das Programm trägt keine Versionsinformation.\n";
            return 1;
        }
        std::cout << kProgramName << ' ' << version.what() << '\n';
        return finishOutput();
    } catch (const CLI::ParseError& error) {
        const auto chosen = app.get_subcommands();
        return printUsageError(*formatter, app, germanParseError(error),
                               chosen.empty() ? nullptr : chosen.front());
    } catch (const UsageError& error) {
        return printUsageError(*formatter, app, error.what(), error.command());
    }
}
