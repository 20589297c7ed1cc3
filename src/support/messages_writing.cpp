// The message table's section of writing files: a target the writer refuses (a symbolic link where
// the program made the name, a write-protected file), a generation that failed while putting its
// files in place, and a second generation into a folder where one is running.
#include "messagetable.h"

namespace {

constexpr MessageRow kRows[] = {
    {MessageId::FileIsSymbolicLink,
     "Die Datei %1 ist eine symbolische Verknüpfung. Dateien, deren Namen das Programm selbst bildet, werden "
     "nie durch eine Verknüpfung geschrieben; es wurde nichts geändert.",
     "The file %1 is a symbolic link. Files whose names the program makes itself are never written through a "
     "link; nothing was changed."},
    {MessageId::FileWriteProtected, "Die Datei %1 ist schreibgeschützt und bleibt, wie sie ist.",
     "The file %1 is write-protected and stays as it is."},
    {MessageId::GenerationReplacedBeforeFailure, "%1 Bereits ersetzt: %2.", "%1 Already replaced: %2."},
    {MessageId::OutputFolderBusy,
     "Im Ordner %1 erstellt gerade ein anderer Lauf (Prozess %2) die Menüdateien. Es wurde nichts erstellt; "
     "bitte später erneut versuchen.",
     "Another run (process %2) is creating the menu files in the folder %1. Nothing was created; please try "
     "again later."},
    {MessageId::OutputFolderBusyUnknownRun,
     "Im Ordner %1 erstellt gerade ein anderer Lauf die Menüdateien. Es wurde nichts erstellt; bitte später "
     "erneut versuchen.",
     "Another run is creating the menu files in the folder %1. Nothing was created; please try again later."},
};

} // namespace

std::span<const MessageRow> WritingMessages() {
    return kRows;
}
