// The message table's section of the project-file formats: reading and saving .pvb, .pvf and
// their companions. The parts of a field's description ("die Beschriftung des Menüpunkts "x"")
// are messages of their own, so each language forms its own sentence.
#include "messagetable.h"

namespace {

constexpr MessageRow kRows[] = {
    {MessageId::ProjectUnknownFailure, "Unbekannter Fehler", "Unknown error"},
    {MessageId::ProjectIncomplete,
     "Die Projektdatei ist unvollständig: sie endet vor ihrem letzten Abschnitt. Geladen wurde, was sie bis "
     "dahin enthält.",
     "The project file is incomplete: it ends before its last section. What it holds up to there has been "
     "loaded."},
    {MessageId::ProjectPvbVersionUnsupported, "Das Format dieser PVB Version wird nicht unterstützt",
     "The format of this PVB version is not supported"},
    {MessageId::ProjectPvfVersionUnsupported, "Das Format dieser PVF Version wird nicht unterstützt",
     "The format of this PVF version is not supported"},
    // %1: the format's number.
    {MessageId::ProjectUnknownFormat, "Unbekanntes Projektformat %1.", "Unknown project format %1."},
    {MessageId::ProjectNotPavonet, "Diese Datei ist kein Pavonet-Projekt.",
     "This file is not a Pavonet project."},
    {MessageId::ProjectEmpty, "Die Projektdatei ist leer.", "The project file is empty."},
    // %1: the companion's extension (".pvv").
    {MessageId::ProjectCompanionMissing, "Die Datei %1 fehlt.", "The file %1 is missing."},
    {MessageId::ProjectNamedLikeCompanion,
     "Die Projektdatei trägt den Namen ihrer Einstellungs- oder Variablendatei (.pvs, .pvv). Das Projekt "
     "wurde "
     "nicht gespeichert.",
     "The project file has the name of its settings or variables file (.pvs, .pvv). The project has not been "
     "saved."},
    // %1: the line's number, counted from 1.
    {MessageId::ProjectLinkFileLineMissing, "Die Linkdatei hat keine Zeile %1.",
     "The link file has no line %1."},
    // %1: one of the ProjectField... texts; %2: the item's caption in quotes.
    {MessageId::ProjectItemField, "%1 des Menüpunkts %2", "%1 of the menu item %2"},
    {MessageId::ProjectFieldCaption, "die Beschriftung", "the caption"},
    {MessageId::ProjectFieldLink, "der Link", "the link"},
    {MessageId::ProjectFieldTarget, "das Ziel", "the target"},
    {MessageId::ProjectFieldLinkId, "die Link-ID", "the link ID"},
    // %1: the variable's name in quotes.
    {MessageId::ProjectVariableName, "der Name der Variablen %1", "the name of the variable %1"},
    {MessageId::ProjectVariableValue, "der Wert der Variablen %1", "the value of the variable %1"},
    // %1: what is too long (ProjectItemField, ProjectVariableName, ...); %2: its length.
    {MessageId::ProjectPvbTextTooLong,
     "Im PVB-Format ist ein Text höchstens 65535 Zeichen lang; %1 hat %2 Zeichen. Das Projekt wurde nicht "
     "gespeichert.",
     "In the PVB format a text is at most 65535 characters long; %1 has %2 characters. The project has not "
     "been saved."},
    // %1: the item's caption in quotes; %2: its level.
    {MessageId::ProjectPvbTooDeep,
     "Im PVB-Format hat ein Menü höchstens 256 Ebenen; der Menüpunkt %1 liegt in Ebene %2. Das Projekt wurde "
     "nicht gespeichert.",
     "In the PVB format a menu has at most 256 levels; the menu item %1 is on level %2. The project has not "
     "been saved."},
    // %1: the text concerned (ProjectItemField, ProjectVariableName, ...).
    {MessageId::ProjectPvfLineBreak,
     "Im PVF-Format steht jeder Menüpunkt und jede Variable in einer Zeile; %1 enthält einen Zeilenumbruch. "
     "Das "
     "Projekt wurde nicht gespeichert.",
     "In the PVF format every menu item and every variable stands on one line; %1 contains a line break. The "
     "project has not been saved."},
    {MessageId::ProjectPvfNulCharacter,
     "Im PVF-Format steht jeder Menüpunkt und jede Variable in einer Zeile; %1 enthält ein Nullzeichen. Das "
     "Projekt wurde nicht gespeichert.",
     "In the PVF format every menu item and every variable stands on one line; %1 contains a null character. "
     "The project has not been saved."},
    // %1: the setting's key.
    {MessageId::ProjectSettingLineBreak,
     "Die Einstellung \"%1\" enthält einen Zeilenumbruch und kann so nicht gespeichert werden. Das Projekt "
     "wurde "
     "nicht gespeichert.",
     "The setting \"%1\" contains a line break and cannot be saved like this. The project has not been "
     "saved."},
    // %1: the setting's key.
    {MessageId::ProjectSettingNulCharacter,
     "Die Einstellung \"%1\" enthält ein Nullzeichen und kann so nicht gespeichert werden. Das Projekt wurde "
     "nicht gespeichert.",
     "The setting \"%1\" contains a null character and cannot be saved like this. The project has not been "
     "saved."},
    // %1: the menu item's caption in quotes (its first line).
    {MessageId::ProjectItemCaptionNulCharacter,
     "Die Beschriftung des Menüpunkts %1 enthält ein Nullzeichen und kann so nicht gespeichert werden. Das "
     "Projekt wurde nicht gespeichert.",
     "The caption of the menu item %1 contains a null character and cannot be saved like this. The project "
     "has not been saved."},
    {MessageId::ProjectItemLinkNulCharacter,
     "Der Link des Menüpunkts %1 enthält ein Nullzeichen und kann so nicht gespeichert werden. Das Projekt "
     "wurde nicht gespeichert.",
     "The link of the menu item %1 contains a null character and cannot be saved like this. The project has "
     "not been saved."},
    // %1: the project file's name.
    {MessageId::ProjectOutOfMemory, "Nicht genug Arbeitsspeicher, um %1 zu laden.",
     "Not enough memory to load %1."},
    // %1: the item's position in the menu ("2.1"). A generation refuses such a menu as a save does.
    {MessageId::GenerationCaptionNulCharacter,
     "Die Beschriftung des Menüpunkts an Position %1 enthält ein Nullzeichen. Das Menü wurde nicht erstellt.",
     "The caption of the menu item at position %1 contains a null character. The menu has not been made."},
    {MessageId::GenerationLinkNulCharacter,
     "Der Link des Menüpunkts an Position %1 enthält ein Nullzeichen. Das Menü wurde nicht erstellt.",
     "The link of the menu item at position %1 contains a null character. The menu has not been made."},
    {MessageId::GenerationTargetNulCharacter,
     "Das Ziel des Menüpunkts an Position %1 enthält ein Nullzeichen. Das Menü wurde nicht erstellt.",
     "The target of the menu item at position %1 contains a null character. The menu has not been made."},
    {MessageId::ProjectItemTargetNulCharacter,
     "Das Ziel des Menüpunkts %1 enthält ein Nullzeichen und kann so nicht gespeichert werden. Das Projekt "
     "wurde nicht gespeichert.",
     "The target of the menu item %1 contains a null character and cannot be saved like this. The project "
     "has not been saved."},
    // %1: the colour text as it stands. The program's own text is English in both languages.
    {MessageId::ProjectInvalidInteger, "'%1' is not a valid integer value",
     "'%1' is not a valid integer value"},
    {MessageId::ProjectNamedLikeJournal,
     "Die Projektdatei trägt den Namen des Journals, unter dem sie gespeichert wird (.pvj). Das Projekt "
     "wurde "
     "nicht gespeichert.",
     "The project file has the name of the journal under which it is saved (.pvj). The project was not "
     "saved."},
    // %1: the journal's file name, %2: why the save cannot be finished or undone.
    {MessageId::ProjectInterruptedSave,
     "Das letzte Speichern des Projekts wurde unterbrochen und kann nicht abgeschlossen werden (%1: %2). Das "
     "Projekt wurde nicht geladen.",
     "The last save of the project was interrupted and cannot be completed (%1: %2). The project was not "
     "loaded."},
    // %1: the damaged text (ProjectItemField). A length that no longer fits its text makes the
    // reader take the bytes of the records after it, with their NULs, into the text.
    {MessageId::ProjectPvbDamaged,
     "Die Datei ist beschädigt: %1 enthält ein Nullzeichen, das kein gespeichertes Projekt enthält. Das "
     "Projekt wurde nicht geladen.",
     "The file is damaged: %1 contains a null character, which no saved project contains. The project has "
     "not been loaded."},
    // %1: the item's caption in quotes, as far as it was read.
    {MessageId::ProjectPvbRecordCut,
     "Die Datei ist beschädigt: der Eintrag des Menüpunkts %1 reicht über das Ende seines Abschnitts "
     "hinaus. Das Projekt wurde nicht geladen.",
     "The file is damaged: the record of the menu item %1 runs past the end of its section. The project "
     "has not been loaded."},
};

} // namespace

std::span<const MessageRow> ProjectFormatMessages() {
    return kRows;
}
