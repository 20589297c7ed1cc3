// What the engine needs from the program that runs it: showing messages, opening documents and
// knowing where the template sets are. The editor, the command-line tool and the tests each
// implement it; the engine never shows anything itself.
#pragma once

#include "language.h"
#include "message.h"

#include <filesystem>
#include <string>

class Host {
public:
    virtual ~Host() = default;

    // Shows a message with an OK button (the editor) or reports it (the CLI, tests).
    // The text is Windows-1252.
    virtual void ShowMessage(const std::string& text) = 0;

    // The language the user reads: the engine forms every message of the table in it. A host
    // that does not choose speaks German, the program's own language.
    virtual Language MessageLanguage() const { return Language::German; }

    // Shows a message of the table, formed in the host's language: engine code names the message
    // by id with its parts and never knows the language.
    void Show(const Message& message) { ShowMessage(message.Text(MessageLanguage())); }

    // Opens a document with the system's default program for its type.
    virtual void OpenDocument(const std::filesystem::path& file) = 0;

    // The folder that holds one sub folder per template set.
    virtual std::filesystem::path TemplatesFolder() const = 0;

    // Told after generation has written one output file (the main file first, then each
    // sub-menu file), so that the command-line tool can list them. Others need not care.
    virtual void FileWritten(const std::filesystem::path& /*file*/) {}
};
