// The command line of pavonet-cli, parsed with CLI11, with help and usage messages in the
// user's language.
#include "commandline.h"

#include "clitext.h"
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

// This name opens each usage line and error message, and it is also what CLI11 takes as the root
// command's name.
constexpr const char* kProgramName = "pavonet-cli";
// Kept apart from 1, which the commands return when the work itself failed, so a script can tell a
// wrong call from a failed run.
constexpr int kExitUsage = 2;

// A call that does not say what to do, or says it wrongly; the text is UTF-8.
class UsageError : public std::runtime_error {
public:
    // The command may be null; usageOf and printUsageError then fall back to the program as a
    // whole.
    UsageError(const std::string& message, const CLI::App* command)
        : std::runtime_error(message)
        , m_command(command) {}
    const CLI::App* command() const { return m_command; }

private:
    // Not owned: it points at the CLI::App in runCommandLine or at one of its subcommands. That
    // object is declared outside the try block, so the pointer is still valid when the handler
    // reads it.
    const CLI::App* m_command;
};

// One instance serves all subcommands, and several of them bind the same field: show, generate,
// check and export all fill project. That works because a call runs at most one subcommand. An
// empty string does not tell whether an option was given, so the code asks CLI11 for the option's
// count instead.
struct Arguments {
    std::string project;
    std::string input;
    std::string output;
    std::string format;
    bool allowLoss = false;
    std::string templates;
    std::string generateOutput;
    std::string source;
    std::string exchangeOutput;
    std::string from;
    std::string site;
    // Stays "main" unless --menu is given, which is why importOptions copies it without checking
    // the count.
    std::string menu = "main";
    std::string to;
    bool force = false;
};

// The names of the arguments, which the help and the messages show in the user's language.
struct ArgumentNames {
    // These strings are more than display text: CLI11 registers the positionals under them, and
    // requirePositional looks them up by the same string. Registration and lookup therefore have
    // to use the same ArgumentNames object.
    std::string project = cliText(MessageId::CliArgumentProject);
    std::string input = cliText(MessageId::CliArgumentInput);
    std::string output = cliText(MessageId::CliArgumentOutput);
    std::string source = cliText(MessageId::CliArgumentSource);
};

// CLI11's help with the labels of the user's language. Arguments are checked by the commands
// themselves (for messages in that language), so CLI11 takes them all as optional; the usage
// line shows what is really needed.
class LocalizedFormatter : public CLI::Formatter {
public:
    // CLI11 would put brackets around an optional positional; the bare name shows it as needed.
    std::string make_option_usage(const CLI::Option* option) const override { return option->get_name(); }
    std::string make_usage(const CLI::App* app, std::string name) const override {
        std::string usage = CLI::Formatter::make_usage(app, std::move(name));
        // CLI11 writes the placeholder in brackets because the root accepts zero subcommands. With
        // a label "Command", " [Command]" becomes " Command ...". The usage of a subcommand has no
        // such placeholder and passes through unchanged.
        const std::string optionalCommand = " [" + get_label("SUBCOMMAND") + "]";
        if (const auto at = usage.find(optionalCommand); at != std::string::npos) {
            usage.replace(at, optionalCommand.size(), " " + get_label("SUBCOMMAND") + " ...");
        }
        return usage;
    }
};

// Has to run before the first add_subcommand, because a CLI11 subcommand copies its parent's
// formatter when it is created. The formatter is also returned, so that usage errors are laid out
// with the same labels as the help.
std::shared_ptr<CLI::Formatter> useLocalizedLabels(CLI::App& app) {
    auto formatter = std::make_shared<LocalizedFormatter>();
    // The first argument of each call is CLI11's own lookup key and must keep this exact spelling;
    // only the second is shown to the user.
    formatter->label("Usage", cliText(MessageId::CliLabelUsage));
    formatter->label("OPTIONS", cliText(MessageId::CliLabelOptions));
    formatter->label("SUBCOMMAND", cliText(MessageId::CliLabelCommand));
    formatter->label("SUBCOMMANDS", cliText(MessageId::CliLabelCommands));
    formatter->label("Positionals", cliText(MessageId::CliLabelArguments));
    formatter->label("REQUIRED", cliText(MessageId::CliLabelRequired));
    formatter->column_width(26);
    app.formatter(formatter);
    return formatter;
}

// Options of every command share one group; the help flag is created before we can say so.
void localizedHelpFlag(CLI::App& command) {
    // set_help_flag replaces the flag a command already has, so this has to be called for the root
    // and again for each subcommand.
    command.set_help_flag("-h,--help", cliText(MessageId::CliHelpFlag))
        ->group(cliText(MessageId::CliGroupOptions));
}

// Adds any option that takes one text value, not just paths: --format, --from, --menu and --to
// come through here too. The value is bound by reference and must outlive the parse. With
// TakeLast, "--output a --output b" yields "b" instead of a parse error.
CLI::Option* addPath(CLI::App& command, const char* name, std::string& value, MessageId description,
                     MessageId typeName) {
    return command.add_option(name, value, cliText(description))
        ->type_name(cliText(typeName))
        ->group(cliText(MessageId::CliGroupOptions))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// A name without leading dashes makes CLI11 treat the option as positional. The empty type name
// keeps CLI11's English "TEXT" out of the help. Nothing is marked required here; requirePositional
// checks that after the parse.
CLI::Option* addPositional(CLI::App& command, const std::string& name, std::string& value,
                           MessageId description) {
    return command.add_option(name, value, cliText(description))->type_name("");
}

// The usage line of the command that was called, for a usage error.
std::string usageOf(const CLI::Formatter& formatter, const CLI::App& root, const CLI::App* command) {
    // The root can arrive as null or as its own address. Comparing addresses covers both, so the
    // root gives "pavonet-cli" and convert gives "pavonet-cli convert".
    const CLI::App& shown = command != nullptr ? *command : root;
    const std::string name =
        &shown == &root ? std::string(kProgramName) : std::string(kProgramName) + " " + shown.get_name();
    return formatter.make_usage(&shown, name);
}

// True when the argument stands after the first "--" of the call (and not before it): "--" ends
// the options, so whatever follows it is an argument, whatever it looks like.
bool afterEndOfOptions(const std::vector<std::string>& call, const std::string& argument) {
    // The comparison is by text, since CLI11 does not say where an extra stood. For "show -- -x"
    // the result is true; for "show -x -- -x" it is false, because the same text also stands
    // before the marker.
    const auto end = std::find(call.begin(), call.end(), "--");
    return end != call.end() && std::find(call.begin(), end, argument) == end &&
           std::find(end + 1, call.end(), argument) != call.end();
}

// Refuses the first argument CLI11 could not place, as the user typed it. call is the whole
// command line; CLI11 keeps the "--" that ends the options among these arguments.
void refuseExtras(const std::vector<std::string>& extras, const std::vector<std::string>& call,
                  const CLI::App* command, bool commandExpected) {
    // Only the first "--" is the marker. A second one is an argument like any other and is refused
    // as one too many. The function returns normally only if nothing but that marker was left
    // over.
    bool markerSkipped = false;
    for (const std::string& argument : extras) {
        if (argument == "--" && !markerSkipped) {
            markerSkipped = true;
            continue;
        }
        const bool isArgument = afterEndOfOptions(call, argument);
        // An empty argument and a lone "-" do not count as options, nor does anything after "--",
        // so "show a.pvb -- -x" complains about an extra argument rather than an unknown option.
        if (!isArgument && !argument.empty() && argument.front() == '-' && argument != "-") {
            throw UsageError(cliText(MessageId::CliUnknownOption, {argument}), command);
        }
        // With no command chosen, a stray word is most likely a mistyped command, as in
        // "pavonet-cli shwo". After "--" no command can follow, so there it is reported as an
        // extra argument.
        if (commandExpected && !isArgument) {
            throw UsageError(cliText(MessageId::CliUnknownCommand, {argument}), command);
        }
        throw UsageError(cliText(MessageId::CliExtraArgument, {argument}), command);
    }
}

void requirePositional(const CLI::App& command, const std::string& name) {
    // The count says whether the argument was typed at all. The name must be registered on this
    // command, or get_option throws an error that runCommandLine does not catch.
    if (command.get_option(name)->count() == 0) {
        throw UsageError(cliText(MessageId::CliMissingArgument, {name}), &command);
    }
}

// The project format an output's extension names: .pvb V1.1, .pvf text project, .json.
std::optional<OutputFormat> formatOfExtension(const std::string& output) {
    const std::string extension = lowerCaseExtension(output);
    if (extension == ".pvb") {
        return OutputFormat::BinaryV11;
    }
    if (extension == ".pvf") {
        return OutputFormat::Text;
    }
    if (extension == ".json") {
        return OutputFormat::Json;
    }
    // No error here, because convert and import each report an unusable extension with a message
    // of their own.
    return std::nullopt;
}

// An explicit --format wins over the extension: "convert a.pvb b.json --format pvf" writes the
// text format into b.json.
OutputFormat outputFormat(const Arguments& arguments, const ArgumentNames& names, const CLI::App& command) {
    const std::string& chosen = arguments.format;
    // The count catches an explicit empty value (--format ""), which is refused below as an
    // unknown format instead of falling back to the extension. The names are compared exactly, so
    // "PVB" is refused as well.
    if (!chosen.empty() || command.get_option("--format")->count() > 0) {
        if (chosen == "pvb") {
            return OutputFormat::BinaryV11;
        }
        // The only way to ask for V1.0, since the extension .pvb stands for V1.1.
        if (chosen == "pvb10") {
            return OutputFormat::BinaryV10;
        }
        if (chosen == "pvf") {
            return OutputFormat::Text;
        }
        if (chosen == "json") {
            return OutputFormat::Json;
        }
        throw UsageError(cliText(MessageId::CliUnknownFormat, {chosen}), &command);
    }
    if (const std::optional<OutputFormat> format = formatOfExtension(arguments.output)) {
        return *format;
    }
    throw UsageError(cliText(MessageId::CliFormatFromExtension, {names.output, arguments.output}), &command);
}

// Nothing means the option was absent and the command uses its default. An option given with an
// empty value yields an empty path, which is not the same.
std::optional<fs::path> optionalPath(const CLI::App& command, const char* name, const std::string& value) {
    if (command.get_option(name)->count() == 0) {
        return std::nullopt;
    }
    return fs::path(value);
}

void requireOption(const CLI::App& command, const char* name) {
    if (command.get_option(name)->count() == 0) {
        throw UsageError(cliText(MessageId::CliMissingOption, {name}), &command);
    }
}

// The project an import writes, by its extension.
OutputFormat importedProjectFormat(const std::string& output, const CLI::App& command) {
    if (const std::optional<OutputFormat> format = formatOfExtension(output)) {
        return *format;
    }
    // Import has no --format option to fall back on, so the extension has to decide.
    throw UsageError(cliText(MessageId::CliProjectFromExtension, {output}), &command);
}

ImportOptions importOptions(const Arguments& arguments, const CLI::App& command) {
    ImportOptions options;
    if (command.get_option("--from")->count() > 0) {
        // The kind is set only when --from was given, and a name that SourceKindNamed does not
        // know is a usage error rather than a silent default.
        options.kind = SourceKindNamed(arguments.from);
        if (!options.kind) {
            throw UsageError(cliText(MessageId::CliUnknownSourceKind, {arguments.from}), &command);
        }
    }
    if (command.get_option("--site")->count() > 0) {
        options.siteRoot = arguments.site;
    }
    options.menuName = arguments.menu;
    return options;
}

// The checks go from the target to the file, and each assumes the one before: the value of --to is
// compared only once it is known to be given, and the file name is examined only once --output is.
HugoConfigFormat exportFormat(const Arguments& arguments, const CLI::App& command) {
    requireOption(command, "--to");
    if (arguments.to != "hugo") {
        throw UsageError(cliText(MessageId::CliUnknownExportTarget, {arguments.to}), &command);
    }
    requireOption(command, "--output");
    const std::optional<HugoConfigFormat> format = HugoConfigFormatOf(arguments.exchangeOutput);
    if (!format) {
        throw UsageError(cliText(MessageId::CliHugoFormatFromExtension, {arguments.exchangeOutput}),
                         &command);
    }
    return *format;
}

// The text for a parse error of CLI11 in the user's language; CLI11's own texts are English.
std::string parseErrorText(const CLI::ParseError& error) {
    // The branches below take the option's name out of CLI11's English wording, so they depend on
    // how the library phrases its errors. A text that fits neither branch is passed on whole in
    // the last message.
    const std::string text = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        // The option stands before the first colon: "--output: 1 required TEXT missing" gives
        // "--output". Without a colon find returns npos, and substr then keeps the whole text.
        const std::string option = text.substr(0, text.find(':'));
        return cliText(MessageId::CliOptionNeedsValue, {option});
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        // Only a flag converts its value ("--allow-loss=bla"); CLI11 says "Could not convert:
        // --allow-loss = bla", or "--allow-loss: ..." for a flag given several values.
        const std::size_t nameAt = text.find('-');
        if (nameAt == std::string::npos) {
            return cliText(MessageId::CliInvalidValue);
        }
        // In "Could not convert: --allow-loss = bla" the name starts at 19 and ends at 31, and the
        // value starts at 34, after the separator. If no end is found, substr stops at the end of
        // the text.
        const std::size_t nameEnd = text.find_first_of(" :", nameAt);
        const std::string option = text.substr(nameAt, nameEnd - nameAt);
        const std::string separator = " = ";
        // The first separator after the name counts, so a value that itself contains " = " is
        // shown in full.
        const std::size_t valueAt = text.find(separator, nameAt);
        if (valueAt == std::string::npos) {
            return cliText(MessageId::CliInvalidOptionValue, {option});
        }
        return cliText(MessageId::CliInvalidOptionValueShown,
                       {option, text.substr(valueAt + separator.size())});
    }
    return cliText(MessageId::CliInvalidCall, {text});
}

// Writes to stderr only, so that stdout stays free of error text when it is piped. The closing
// hint names the subcommand if there is one, and otherwise just the program.
int printUsageError(const CLI::Formatter& formatter, const CLI::App& root, const std::string& message,
                    const CLI::App* command) {
    const std::string name = command != nullptr && command != &root
                                 ? std::string(kProgramName) + " " + command->get_name()
                                 : kProgramName;
    std::cerr << kProgramName << ": " << message << '\n'
              << usageOf(formatter, root, command) << cliText(MessageId::CliMoreHelp, {name}) << '\n'
              << std::flush;
    return kExitUsage;
}

} // namespace

// Declares the commands, lets CLI11 sort the arguments into them, then checks what CLI11 was told
// to let through and runs the chosen command. The parser, the formatter and the bound values live
// outside the try block because the handlers and the commands still need them.
int runCommandLine(int argc, char** argv) {
    CLI::App app(cliText(MessageId::CliDescription), kProgramName);
    const std::shared_ptr<CLI::Formatter> formatter = useLocalizedLabels(app);
    localizedHelpFlag(app);
    // programVersion is passed as a function, so the program file is read for its version only
    // when the flag is used.
    app.set_version_flag("-V,--version", programVersion, cliText(MessageId::CliVersionFlag))
        ->group(cliText(MessageId::CliGroupOptions));
    // Lets unknown arguments through the parse; otherwise CLI11 would throw its own English error
    // before refuseExtras could name them.
    app.allow_extras();
    // Zero is allowed so that a call without a command reaches the CliNoCommand message below
    // instead of a CLI11 error.
    app.require_subcommand(0, 1);

    Arguments arguments;
    const ArgumentNames names;

    CLI::App* show = app.add_subcommand("show", cliText(MessageId::CliShowCommand));
    addPositional(*show, names.project, arguments.project, MessageId::CliArgumentProjectHelp);

    CLI::App* convert = app.add_subcommand("convert", cliText(MessageId::CliConvertCommand));
    addPositional(*convert, names.input, arguments.input, MessageId::CliArgumentInputHelp);
    addPositional(*convert, names.output, arguments.output, MessageId::CliArgumentOutputHelp);
    addPath(*convert, "--format", arguments.format, MessageId::CliFormatOptionHelp, MessageId::CliTypeFormat);
    convert->add_flag("--allow-loss", arguments.allowLoss, cliText(MessageId::CliAllowLossOptionHelp))
        ->group(cliText(MessageId::CliGroupOptions));

    CLI::App* generate = app.add_subcommand("generate", cliText(MessageId::CliGenerateCommand));
    addPositional(*generate, names.project, arguments.project, MessageId::CliArgumentProjectHelp);
    addPath(*generate, "--templates", arguments.templates, MessageId::CliTemplatesOptionHelp,
            MessageId::CliTypeFolder);
    addPath(*generate, "--output", arguments.generateOutput, MessageId::CliOutputOptionHelp,
            MessageId::CliTypeFile);

    CLI::App* check = app.add_subcommand("check", cliText(MessageId::CliCheckCommand));
    addPositional(*check, names.project, arguments.project, MessageId::CliArgumentProjectHelp);
    addPath(*check, "--templates", arguments.templates, MessageId::CliTemplatesOptionHelp,
            MessageId::CliTypeFolder);

    CLI::App* templates = app.add_subcommand("templates", cliText(MessageId::CliTemplatesCommand));
    addPath(*templates, "--templates", arguments.templates, MessageId::CliTemplatesOptionHelp,
            MessageId::CliTypeFolder);

    CLI::App* import = app.add_subcommand("import", cliText(MessageId::CliImportCommand));
    addPositional(*import, names.source, arguments.source, MessageId::CliArgumentSourceHelp);
    // Shares its field with the --output of export; generate binds its own, and convert takes its
    // output as a positional.
    addPath(*import, "--output", arguments.exchangeOutput, MessageId::CliImportOutputHelp,
            MessageId::CliTypeFile);
    addPath(*import, "--from", arguments.from, MessageId::CliFromOptionHelp, MessageId::CliTypeKind);
    addPath(*import, "--site", arguments.site, MessageId::CliSiteOptionHelp, MessageId::CliTypeFolder);
    addPath(*import, "--menu", arguments.menu, MessageId::CliMenuOptionHelp, MessageId::CliTypeName);
    import->add_flag("--force", arguments.force, cliText(MessageId::CliForceOptionHelp))
        ->group(cliText(MessageId::CliGroupOptions));

    CLI::App* exportCommand = app.add_subcommand("export", cliText(MessageId::CliExportCommand));
    addPositional(*exportCommand, names.project, arguments.project, MessageId::CliArgumentProjectHelp);
    addPath(*exportCommand, "--to", arguments.to, MessageId::CliToOptionHelp, MessageId::CliTypeName);
    addPath(*exportCommand, "--output", arguments.exchangeOutput, MessageId::CliExportOutputHelp,
            MessageId::CliTypeFile);
    exportCommand->add_flag("--force", arguments.force, cliText(MessageId::CliForceOptionHelp))
        ->group(cliText(MessageId::CliGroupOptions));

    const std::string exitCodes = cliText(MessageId::CliExitCodes);
    for (CLI::App* command : {show, convert, generate, check, templates, import, exportCommand}) {
        command->footer(exitCodes);
        localizedHelpFlag(*command);
        command->group(cliText(MessageId::CliGroupCommands));
        command->allow_extras();
    }
    // Has to follow the loop, which gives each command the common footer. Check needs its own
    // because it also returns 1 when it ran properly but found something in the menu.
    check->footer(cliText(MessageId::CliCheckExitCodes));

    app.footer(cliText(MessageId::CliExamples) + "\n" +
               std::string("  pavonet-cli show menu.pvb\n"
                           "  pavonet-cli convert menu.pvb menu.json\n"
                           "  pavonet-cli convert menu.json menu.pvb\n"
                           "  pavonet-cli convert menu.pvb menu.pvf --allow-loss\n"
                           "  pavonet-cli generate menu.pvb --output site/menu.htm\n"
                           "  pavonet-cli check menu.pvb\n"
                           "  pavonet-cli templates\n"
                           "  pavonet-cli import site/index.html --output menu.pvb\n"
                           "  pavonet-cli import sitemap.xml --site site --output menu.json\n"
                           "  pavonet-cli export menu.pvb --to hugo --output menus.toml\n\n") +
               exitCodes);

    // Keeps the words as typed, without the program name, since refuseExtras needs to know where
    // "--" stood. The test on argc keeps the range valid when argc is 0.
    const std::vector<std::string> call(argv + (argc > 0 ? 1 : 0), argv + argc);
    try {
        app.parse(argc, argv);

        const auto chosen = app.get_subcommands();
        if (chosen.empty()) {
            // Leftover words are examined first, so "pavonet-cli shwo" reports an unknown command,
            // while a bare "pavonet-cli" reports that no command was given.
            refuseExtras(app.remaining(false), call, &app, true);
            throw UsageError(cliText(MessageId::CliNoCommand), &app);
        }
        CLI::App* command = chosen.front();
        // Leftovers are refused before missing arguments are looked for, so a mistyped option is
        // named as such.
        refuseExtras(command->remaining(false), call, command, false);
        // What the command could not place goes back to the program (after a "--" that follows
        // the command's last argument, say): it is still too much for the command.
        refuseExtras(app.remaining(false), call, command, false);
        if (command == show) {
            requirePositional(*show, names.project);
            return runShow(arguments.project);
        }
        if (command == convert) {
            // All usage checks come before runConvert, so a wrong call ends with 2 before any
            // project file is read or written. Input is checked first, so a bare "convert" asks
            // for the input.
            requirePositional(*convert, names.input);
            requirePositional(*convert, names.output);
            const OutputFormat format = outputFormat(arguments, names, *convert);
            return runConvert(arguments.input, arguments.output, format, arguments.allowLoss);
        }
        if (command == generate) {
            requirePositional(*generate, names.project);
            // Without --output the project keeps the file name stored in its own settings.
            return runGenerate(arguments.project, optionalPath(*generate, "--templates", arguments.templates),
                               optionalPath(*generate, "--output", arguments.generateOutput));
        }
        if (command == check) {
            requirePositional(*check, names.project);
            return runCheck(arguments.project, optionalPath(*check, "--templates", arguments.templates));
        }
        if (command == import) {
            requirePositional(*import, names.source);
            requireOption(*import, "--output");
            // The extension is judged before importOptions looks at --from, so if both are wrong,
            // the extension is reported.
            const OutputFormat format = importedProjectFormat(arguments.exchangeOutput, *import);
            return runImport(arguments.source, arguments.exchangeOutput, format,
                             importOptions(arguments, *import), arguments.force);
        }
        if (command == exportCommand) {
            requirePositional(*exportCommand, names.project);
            const HugoConfigFormat format = exportFormat(arguments, *exportCommand);
            return runExport(arguments.project, arguments.exchangeOutput, format, arguments.force);
        }
        // Reached by elimination: templates is the one command without a branch above. A newly
        // added command needs its own branch before this line, or it would list the templates.
        return runTemplates(optionalPath(*templates, "--templates", arguments.templates));
    } catch (const CLI::CallForHelp&) {
        // CLI11 derives the help and version signals from ParseError, so their handlers must stay
        // ahead of the general one. If a subcommand was chosen, app.help() returns that
        // subcommand's help.
        std::string help = app.help();
        if (!help.empty() && help.back() != '\n') {
            help += '\n';
        }
        std::cout << help;
        return finishOutput();
    } catch (const CLI::CallForVersion& version) {
        // The exception's text is the version string itself. If it is empty, the version could not
        // be read; the call was right, so the result is 1 and not a usage error.
        if (*version.what() == '\0') {
            std::cerr << kProgramName << ": " << cliText(MessageId::CliNoVersion) << '\n';
            return 1;
        }
        std::cout << kProgramName << ' ' << version.what() << '\n';
        return finishOutput();
    } catch (const CLI::ParseError& error) {
        // A subcommand counts as chosen as soon as its name is read, so an error among its options
        // still shows that command's usage. If the error came earlier, the null makes the
        // program's usage appear.
        const auto chosen = app.get_subcommands();
        return printUsageError(*formatter, app, parseErrorText(error),
                               chosen.empty() ? nullptr : chosen.front());
    } catch (const UsageError& error) {
        return printUsageError(*formatter, app, error.what(), error.command());
    }
}
