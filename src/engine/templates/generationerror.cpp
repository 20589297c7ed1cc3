// The message for a file that a generation cannot read or write.
#include "generationerror.h"

#include "cp1252.h"
#include "nativepath.h"

std::string FileFailureMessage(const std::filesystem::path& file, bool writing, const std::string& reason) {
    const std::optional<std::string> name = Cp1252FromNativePath(file);
    // The system's messages follow the user's locale, UTF-8 here; plain ASCII passes unchanged.
    const Cp1252Encoding reasonText = Utf8ToCp1252(reason);
    return "Die Datei " + (name ? *name : Cp1252FileName(file)) + " konnte nicht " +
           (writing ? "geschrieben" : "gelesen") +
           " werden: " + (reasonText.Ok() ? reasonText.bytes : reason);
}
