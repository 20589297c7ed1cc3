// The failure of a command's work (exit code 1). Its text, UTF-8, is printed on standard error;
// an empty text means the engine has already shown the message.
#pragma once

#include <stdexcept>
#include <string>

class WorkFailure : public std::runtime_error {
public:
    explicit WorkFailure(const std::string& message = std::string())
        : std::runtime_error(message) {}
};
