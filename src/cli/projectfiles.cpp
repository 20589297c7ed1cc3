// Reading and writing projects for pavonet-cli.
#include "projectfiles.h"

#include "atomicfile.h"
#include "clitext.h"
#include "cp1252.h"
#include "errors.h"
#include "jsondocument.h"
#include "jsonsyntaxprefix.h"
#include "nativepath.h"
#include "textfile.h"
#include "workfailure.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

// The file name as the user wrote it (UTF-8 on Linux), for messages of the tool itself.
std::string displayName(const std::filesystem::path& path) {
    return path.filename().string();
}

[[noreturn]] void failAbout(const std::filesystem::path& path, const std::string& utf8Message) {
    throw WorkFailure(cliText(MessageId::FileAndReason, {displayName(path), utf8Message}));
}

// A failure of the engine's layers, whose text is Windows-1252, in the user's language as UTF-8.
std::string engineFailureText(const std::exception& failure) {
    return Cp1252ToUtf8(FailureMessage(failure).Text(cliLanguage()));
}

// "Zeile 3, Spalte 7" for the byte at which the parser stopped (counted from 1).
std::string positionOf(std::string_view text, std::size_t bytePosition) {
    std::size_t line = 1;
    std::size_t column = 1;
    const std::size_t end = std::min(bytePosition > 0 ? bytePosition - 1 : 0, text.size());
    for (std::size_t index = 0; index < end; ++index) {
        if (text[index] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[index]) & 0xC0) != 0x80) {
            ++column; // a UTF-8 continuation byte belongs to the character before
        }
    }
    return cliText(MessageId::CliJsonPosition, {std::to_string(line), std::to_string(column)});
}

// The first bytes of a large file, or nothing for a small one (or one that cannot be opened: the
// whole read reports that).
std::optional<std::string> largeFilePrefix(const std::filesystem::path& path) {
    constexpr std::size_t kPrefixBytes = 64 * 1024;
    std::ifstream stream(path, std::ios::binary);
    std::string prefix(kPrefixBytes + 1, '\0');
    stream.read(prefix.data(), static_cast<std::streamsize>(prefix.size()));
    if (static_cast<std::size_t>(stream.gcount()) <= kPrefixBytes) {
        return std::nullopt;
    }
    prefix.resize(kPrefixBytes);
    return prefix;
}

int loadJsonProject(Workspace& workspace, const std::filesystem::path& path) {
    // A large file that is no JSON from its first bytes on (a file of garbage, a disk image given
    // by mistake) is refused before it is read whole.
    if (const std::optional<std::string> prefix = largeFilePrefix(path)) {
        if (const std::optional<JsonSyntaxError> failure = SureSyntaxErrorOfPrefix(*prefix, false)) {
            failAbout(path, cliText(MessageId::CliNotJson, {positionOf(*prefix, failure->byte())}));
        }
    }
    // Read into one block and parsed there: a copy would hold a large document twice.
    FileBytes file;
    try {
        file = ReadFileBlock(path);
    } catch (const FileError& failure) {
        failAbout(path, engineFailureText(failure));
    } catch (const std::bad_alloc&) {
        throw WorkFailure(cliText(MessageId::ProjectOutOfMemory, {displayName(path)}));
    }
    const std::string_view bytes = file.view();
    ThwHTML& document = workspace.document;
    try {
        readJsonDocument(bytes, document);
    } catch (const JsonSyntaxError& failure) {
        failAbout(path, cliText(MessageId::CliNotJson, {positionOf(bytes, failure.byte())}));
    } catch (const JsonDocumentError& failure) {
        failAbout(path, failure.Text(cliLanguage()));
    } catch (const ConversionError& failure) {
        failAbout(path, engineFailureText(failure));
    } catch (const std::bad_alloc&) {
        // What was read goes, as after a project file too large for the memory.
        document.NewDocument();
        throw WorkFailure(cliText(MessageId::ProjectOutOfMemory, {displayName(path)}));
    }
    // As after loading a project file: not modified, the root named after the file.
    document.Tree().SetCaption(document.Tree().Root(), Cp1252FileName(path));
    document.SetModified(false);
    return FormatBinaryV11;
}

int engineFormatNumber(OutputFormat format) {
    switch (format) {
    case OutputFormat::BinaryV11:
        return FormatBinaryV11;
    case OutputFormat::BinaryV10:
        return FormatBinaryV10;
    case OutputFormat::Text:
    case OutputFormat::Json:
        break;
    }
    return FormatText;
}

} // namespace

std::string lowerCaseExtension(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return {};
    }
    std::string extension = name.substr(dot);
    // Only A-Z: the locale must not change which names count.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return extension;
}

bool isJsonName(const std::filesystem::path& path) {
    return lowerCaseExtension(path) == ".json";
}

int loadProjectFile(Workspace& workspace, const std::filesystem::path& path) {
    if (isJsonName(path)) {
        return loadJsonProject(workspace, path);
    }
    int format = FormatBinaryV11;
    const int messagesBefore = workspace.host.messageCount();
    workspace.document.LoadProject(path, format);
    if (workspace.host.messageCount() != messagesBefore) {
        throw WorkFailure();
    }
    return format;
}

void writeProjectFile(Workspace& workspace, const std::filesystem::path& path, OutputFormat format,
                      int loadedFormat, bool allowLoss) {
    ThwHTML& document = workspace.document;
    if (format == OutputFormat::Json) {
        try {
            // A project is the user's own work: flushed before it replaces the saved one.
            StagedFile file(
                path,
                [&](StagedFileWriter& writer) {
                    writeJsonDocument(document, loadedFormat,
                                      [&](std::string_view piece) { writer.Append(piece); });
                },
                Durability::Flush);
            file.PutInPlace();
        } catch (const FileError& failure) {
            failAbout(path, engineFailureText(failure));
        }
        return;
    }
    const bool keepsTwoLevels = format == OutputFormat::BinaryV10 || format == OutputFormat::Text;
    if (keepsTwoLevels && !allowLoss && document.HasItemsBelowLevel2()) {
        throw WorkFailure(cliText(MessageId::CliTooManyLevels));
    }
    if (!document.SaveProject(path, engineFormatNumber(format))) {
        throw WorkFailure();
    }
}
