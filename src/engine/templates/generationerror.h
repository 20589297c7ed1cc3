// A failure that stops a generation: a snippet that exists but cannot be read, or an output file
// that cannot be written. Thrown as LocalizedError<GenerationError>, it carries the complete
// message for the user; what() is its German text in Windows-1252.
#pragma once

#include "message.h"

#include <filesystem>
#include <stdexcept>
#include <string>

class GenerationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Die Datei <file> konnte nicht gelesen werden: <reason>" (or "geschrieben" when writing).
// reason is the failure's message (FailureMessage): the system's as the support layer reports it,
// or one of the table, formed in the same language.
Message FileFailureMessage(const std::filesystem::path& file, bool writing, Message reason);
