// The message for a file that a generation cannot read or write.
#include "generationerror.h"

#include "nativepath.h"

#include <utility>

Message FileFailureMessage(const std::filesystem::path& file, bool writing, Message reason) {
    const std::optional<std::string> name = Cp1252FromNativePath(file);
    return Message(writing ? MessageId::GenerationFileNotWritten : MessageId::GenerationFileNotRead,
                   {name ? *name : Cp1252FileName(file), std::move(reason)});
}
