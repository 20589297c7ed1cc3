// The message table's section of pavonet-cli: its help, its answers to wrong calls, and the
// failures of its own work. The names of arguments (PROJEKT, EINGABE, ...) are the help's and the
// messages' in each language.
#include "messagetable.h"

namespace {

constexpr MessageRow kRows[] = {
    {MessageId::CliDescription,
     "Erzeugt Navigationsmenüs und wandelt Pavonet-Projekte um, mit derselben Maschine wie der Editor.\nEin "
     "PROJEKT ist ein binäres Projekt (.pvb), ein Textprojekt (.pvf) oder, wenn sein Name auf .json endet, "
     "ein "
     "JSON-Dokument.",
     "Generates navigation menus and converts Pavonet projects, with the same engine as the editor.\nA "
     "PROJECT "
     "is a binary project (.pvb), a text project (.pvf) or, when its name ends in .json, a JSON document."},
    {MessageId::CliExamples, "Beispiele:", "Examples:"},
    {MessageId::CliExitCodes,
     "Rückgabewerte: 0 Erfolg, 1 die Arbeit ist misslungen (Meldung auf stderr), 2 falscher Aufruf.",
     "Exit codes: 0 success, 1 the work failed (message on stderr), 2 wrong usage."},
    {MessageId::CliCheckExitCodes,
     "Rückgabewerte: 0 kein Befund, 1 Befunde (auf stdout) oder die Arbeit ist misslungen (Meldung auf "
     "stderr), "
     "2 falscher Aufruf.",
     "Exit codes: 0 no findings, 1 findings (on stdout) or the work failed (message on stderr), 2 wrong "
     "usage."},
    {MessageId::CliLabelUsage, "Aufruf", "Usage"},
    {MessageId::CliLabelOptions, "OPTIONEN", "OPTIONS"},
    {MessageId::CliLabelCommand, "BEFEHL", "COMMAND"},
    {MessageId::CliLabelCommands, "BEFEHLE", "COMMANDS"},
    {MessageId::CliLabelArguments, "Argumente", "Arguments"},
    {MessageId::CliLabelRequired, "(nötig)", "(required)"},
    {MessageId::CliGroupOptions, "Optionen", "Options"},
    {MessageId::CliGroupCommands, "Befehle", "Commands"},
    {MessageId::CliHelpFlag, "Diese Hilfe zeigen und beenden", "Show this help and exit"},
    {MessageId::CliVersionFlag, "Die Version des Programms zeigen und beenden",
     "Show the program's version and exit"},
    {MessageId::CliShowCommand, "PROJEKT laden und als JSON ausgeben", "Load PROJECT and print it as JSON"},
    {MessageId::CliConvertCommand, "EINGABE laden und als AUSGABE schreiben",
     "Load INPUT and write it as OUTPUT"},
    {MessageId::CliGenerateCommand,
     "Das Menü von PROJEKT erzeugen, wie \"Quellcode erstellen\" im Editor; gibt jede geschriebene Datei aus "
     "und die Befunde der Menüprüfung auf stderr",
     "Generate the menu of PROJECT, as \"Generate source code\" does in the editor; prints each file "
     "written, "
     "and the menu check's findings on stderr"},
    {MessageId::CliCheckCommand,
     "Das Menü von PROJEKT prüfen, bevor es veröffentlicht wird; gibt jeden Befund auf einer Zeile aus "
     "(Rückgabewert 1, wenn es einen gibt)",
     "Check the menu of PROJECT before it is published; prints each finding on a line of its own (exit code "
     "1 "
     "when there is any)"},
    {MessageId::CliTemplatesCommand, "Die angebotenen Menüvorlagen zeigen, eine je Zeile",
     "List the available menu templates, one per line"},
    {MessageId::CliArgumentProject, "PROJEKT", "PROJECT"},
    {MessageId::CliArgumentInput, "EINGABE", "INPUT"},
    {MessageId::CliArgumentOutput, "AUSGABE", "OUTPUT"},
    {MessageId::CliArgumentProjectHelp, "Das Projekt", "The project"},
    {MessageId::CliArgumentInputHelp, "Das gelesene Projekt", "The project to read"},
    {MessageId::CliArgumentOutputHelp, "Die geschriebene Datei", "The file to write"},
    {MessageId::CliFormatOptionHelp,
     "pvb (V1.1), pvb10 (V1.0), pvf (Textprojekt mit .pvs und .pvv) oder json; ohne die Option folgt es aus "
     "der "
     "Endung von AUSGABE",
     "pvb (V1.1), pvb10 (V1.0), pvf (text project with .pvs and .pvv) or json; without the option it follows "
     "from the extension of OUTPUT"},
    {MessageId::CliAllowLossOptionHelp,
     "Auch ein Menü mit mehr als zwei Ebenen als pvb10 oder pvf schreiben; die tieferen Einträge fallen "
     "dabei "
     "weg",
     "Write a menu with more than two levels as pvb10 or pvf as well; the deeper entries are left out"},
    {MessageId::CliTemplatesOptionHelp, "Der Ordner mit den Menüvorlagen (sonst der des Programms)",
     "The folder with the menu templates (otherwise the program's own)"},
    {MessageId::CliOutputOptionHelp,
     "Die Hauptdatei des Menüs, statt der Einstellung \"Filename\" des Projekts",
     "The menu's main file, instead of the project's \"Filename\" setting"},
    {MessageId::CliTypeFormat, "FORMAT", "FORMAT"},
    {MessageId::CliTypeFolder, "ORDNER", "FOLDER"},
    {MessageId::CliTypeFile, "DATEI", "FILE"},

    // %1: the argument as the user typed it.
    {MessageId::CliUnknownOption, "Unbekannte Option: %1", "Unknown option: %1"},
    {MessageId::CliUnknownCommand, "Unbekannter Befehl: %1", "Unknown command: %1"},
    {MessageId::CliExtraArgument, "Überzähliges Argument: %1", "Unexpected argument: %1"},
    // %1: the argument's name (CliArgument...).
    {MessageId::CliMissingArgument, "Es fehlt das Argument %1.", "The argument %1 is missing."},
    {MessageId::CliNoCommand, "Kein Befehl angegeben.", "No command given."},
    {MessageId::CliUnknownFormat, "Unbekanntes Format \"%1\": möglich sind pvb, pvb10, pvf und json.",
     "Unknown format \"%1\": the choices are pvb, pvb10, pvf and json."},
    // %1: the name of the argument OUTPUT; %2: the file named.
    {MessageId::CliFormatFromExtension,
     "Das Format von %1 folgt aus der Endung (.pvb, .pvf oder .json); für %2 geben Sie es mit --format an.",
     "The format of %1 follows from its extension (.pvb, .pvf or .json); for %2, give it with --format."},
    // %1: the option's name.
    {MessageId::CliOptionNeedsValue, "Die Option %1 braucht einen Wert.", "The option %1 needs a value."},
    {MessageId::CliInvalidValue, "Ungültiger Wert.", "Invalid value."},
    {MessageId::CliInvalidOptionValue, "Ungültiger Wert für die Option %1.",
     "Invalid value for the option %1."},
    // %2: the value as it was given.
    {MessageId::CliInvalidOptionValueShown, "Ungültiger Wert für die Option %1: %2",
     "Invalid value for the option %1: %2"},
    // %1: the command-line parser's own (English) text.
    {MessageId::CliInvalidCall, "Ungültiger Aufruf: %1", "Invalid usage: %1"},
    // %1: the program's name, with the command's when one was given.
    {MessageId::CliMoreHelp, "Mehr mit: %1 --help", "For more, run: %1 --help"},

    // %1: the failure's own text.
    {MessageId::CliUnexpectedFailure, "Unerwarteter Fehler: %1", "Unexpected error: %1"},
    {MessageId::CliNoVersion, "Das Programm trägt keine Versionsinformation.",
     "The program carries no version information."},
    {MessageId::CliPathNotInCp1252, "Der Pfad %1 enthält Zeichen, die es in Windows-1252 nicht gibt.",
     "The path %1 contains characters that Windows-1252 does not have."},
    {MessageId::CliNoTemplatesFolder, "Der Ordner der Menüvorlagen %1 existiert nicht.",
     "The menu templates folder %1 does not exist."},
    {MessageId::CliOutputFailed, "Die Ausgabe konnte nicht geschrieben werden.",
     "The output could not be written."},
    // %1: where the parser stopped (CliJsonPosition).
    {MessageId::CliNotJson, "Kein gültiges JSON (%1).", "Not valid JSON (%1)."},
    {MessageId::CliJsonPosition, "Zeile %1, Spalte %2", "line %1, column %2"},
    {MessageId::CliTooManyLevels,
     "Diese Datei enthält mehr Ebenen, als es das verwendete Format erlaubt.\nMit --allow-loss wird sie ohne "
     "die "
     "Einträge unterhalb der zweiten Ebene geschrieben.",
     "This file has more levels than the chosen format allows.\nWith --allow-loss it is written without the "
     "entries below the second level."},
    // %1: the document's path.
    {MessageId::CliOpensNoDocuments, "Dokumente öffnet pavonet-cli nicht: %1",
     "pavonet-cli does not open documents: %1"},

    {MessageId::CliImportCommand,
     "Das Menü einer Seite, Sitemap, eines Ordners, einer Hugo-Konfiguration oder OPML-Datei als neues "
     "Projekt schreiben",
     "Write the menu of a page, sitemap, folder, Hugo configuration or OPML file as a new project"},
    {MessageId::CliExportCommand,
     "Das Menü von PROJEKT als Hugo-Menüeinträge schreiben (toml, yaml oder json)",
     "Write the menu of PROJECT as Hugo menu entries (toml, yaml or json)"},
    {MessageId::CliArgumentSource, "QUELLE", "SOURCE"},
    {MessageId::CliArgumentSourceHelp, "Die gelesene Datei oder der gelesene Ordner",
     "The file or folder to read"},
    {MessageId::CliImportOutputHelp, "Das neue Projekt: .pvb, .pvf oder .json",
     "The new project: .pvb, .pvf or .json"},
    {MessageId::CliFromOptionHelp,
     "html, sitemap, folder, hugo oder opml; ohne die Option folgt es aus dem Inhalt von QUELLE",
     "html, sitemap, folder, hugo or opml; without the option it follows from the content of SOURCE"},
    {MessageId::CliSiteOptionHelp,
     "Der Ordner der Website: Verweise einer Sitemap und eines Ordners gelten ihm gegenüber, die Titel "
     "der Seiten einer Sitemap stehen dort",
     "The site's folder: links of a sitemap and a folder are relative to it, the titles of a sitemap's "
     "pages are read there"},
    {MessageId::CliForceOptionHelp, "Eine vorhandene Datei ersetzen", "Replace an existing file"},
    {MessageId::CliMenuOptionHelp, "Das Hugo-Menü, das gelesen wird (sonst main)",
     "The Hugo menu to read (otherwise main)"},
    {MessageId::CliToOptionHelp, "Wohin: hugo", "What to write: hugo"},
    {MessageId::CliExportOutputHelp, "Die Datei der Menüeinträge: .toml, .yaml, .yml oder .json",
     "The file of the menu entries: .toml, .yaml, .yml or .json"},
    {MessageId::CliTypeKind, "ART", "KIND"},
    {MessageId::CliTypeName, "NAME", "NAME"},
    // %1: the option's name.
    {MessageId::CliMissingOption, "Es fehlt die Option %1.", "The option %1 is missing."},
    {MessageId::CliUnknownSourceKind,
     "Unbekannte Quelle \"%1\": möglich sind html, sitemap, folder, hugo und opml.",
     "Unknown source \"%1\": the choices are html, sitemap, folder, hugo and opml."},
    {MessageId::CliUnknownExportTarget, "Unbekanntes Ziel \"%1\": möglich ist hugo.",
     "Unknown target \"%1\": the choice is hugo."},
    // %1: the file named.
    {MessageId::CliProjectFromExtension,
     "Das Format des Projekts folgt aus der Endung (.pvb, .pvf oder .json): %1",
     "The project's format follows from its extension (.pvb, .pvf or .json): %1"},
    {MessageId::CliHugoFormatFromExtension,
     "Das Format der Menüeinträge folgt aus der Endung (.toml, .yaml, .yml oder .json): %1",
     "The format of the menu entries follows from the extension (.toml, .yaml, .yml or .json): %1"},
    {MessageId::CliOutputExists, "%1 gibt es schon; mit --force wird die Datei ersetzt.",
     "%1 exists already; with --force the file is replaced."},
    {MessageId::CliImportTooManyLevels,
     "Das Menü hat mehr als zwei Ebenen; ein Textprojekt (.pvf) hält nur zwei. Schreiben Sie es als .pvb "
     "oder "
     ".json.",
     "The menu has more than two levels; a text project (.pvf) holds only two. Write it as .pvb or .json."},
};

} // namespace

// The span takes its length from the array, so a new row is included without a count to keep in
// step. It copies nothing: kRows has static storage duration, so the span and views of the rows'
// texts stay valid until the program ends, which formedTexts relies on when it keeps the UTF-8
// texts as views. The array's name is local to this source file through the unnamed namespace,
// which lets other sections call theirs kRows too; this function is the way to reach the rows from
// outside.
std::span<const MessageRow> CliMessages() {
    return kRows;
}
