// Exceptions that carry a failure's message text upward through the file-format layers.
#pragma once

#include <stdexcept>
#include <string>

// A file could not be read, written or renamed. The text is the system's own message
// (std::strerror), so it follows the user's locale.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text could not be converted to a number or colour, e.g. "'$00GG0000' is not a valid integer value".
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The content of a file is not what its format allows.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system's message for an error number (std::strerror, in the user's language) as
// Windows-1252 text, the engine's text; characters it cannot hold become "?".
std::string SystemMessage(int error);
