// The message table's section of menu generation: the settings it refuses and the files it cannot
// read or write.
#include "messagetable.h"

namespace {

// Pairs each German and English text about refused settings and failed file access with its id,
// and hands the rows to the list of all sections. In the file rows %1 is the file and %2 the
// reason; a place number must mean the same value in both languages.
constexpr MessageRow kRows[] = {
    {MessageId::GenerationNoFileName, "Kein Dateiname zum Speichern angegeben",
     "No file name to save to was given"},
    {MessageId::GenerationNoMenu, "Es wurde noch kein Menü erstellt!", "No menu has been created yet!"},
    {MessageId::GenerationUnplainFileExtension,
     "Die Einstellung \"fileext\" (\"%1\") darf weder \"/\" noch \"\\\" noch \"..\" enthalten, sonst lägen "
     "Untermenüdateien außerhalb des Ausgabeordners. Es wurde nichts erstellt.",
     "The setting \"fileext\" (\"%1\") must not contain \"/\", \"\\\" or \"..\", or sub-menu files would lie "
     "outside the output folder. Nothing was created."},
    {MessageId::GenerationFileNotWritten, "Die Datei %1 konnte nicht geschrieben werden: %2",
     "The file %1 could not be written: %2"},
    {MessageId::GenerationFileNotRead, "Die Datei %1 konnte nicht gelesen werden: %2",
     "The file %1 could not be read: %2"},
};

} // namespace

std::span<const MessageRow> GenerationMessages() {
    // The span stays valid because the array lasts as long as the program.
    return kRows;
}
