// The message for a file that a generation cannot read or write.
#include "generationerror.h"

#include "nativepath.h"

Message FileFailureMessage(const std::filesystem::path& file, bool writing, const std::string& reason) {
    const std::optional<std::string> name = Cp1252FromNativePath(file);
    return Message(writing ? MessageId::GenerationFileNotWritten : MessageId::GenerationFileNotRead,
                   {name ? *name : Cp1252FileName(file), reason});
}
