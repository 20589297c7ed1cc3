// Companion file names, line splitting and flattened values of the project file formats.
#include "projecttext.h"

#include "nativepath.h"
#include "textfile.h"

// Holds the text and naming rules that the readers and writers of both formats rely on, so that
// they agree on them. The functions keep no state; CompanionPath also yields the journal's name,
// and TextBeforeNul is the first step of TextLines.
std::filesystem::path CompanionPath(const std::filesystem::path& path, std::string_view extension) {
    // Works on the native name, not path::replace_extension: a name like ".pvf" counts as all
    // extension here.
    auto name = path.filename().native();
    // For ".pvf" the dot is at 0, so the whole name is erased and ".pvs" results;
    // replace_extension would give ".pvf.pvs".
    const auto dot = name.rfind('.');
    if (dot != decltype(name)::npos) {
        name.erase(dot);
    }
    name += std::filesystem::path(extension).native();
    return path.parent_path() / name;
}

std::filesystem::path TextProjectJournal(const std::filesystem::path& projectPath) {
    return CompanionPath(projectPath, ".pvj");
}

Message InterruptedSaveMessage(const std::filesystem::path& projectPath, Message reason) {
    return Message(MessageId::ProjectInterruptedSave,
                   {Cp1252FileName(TextProjectJournal(projectPath)), std::move(reason)});
}

std::string_view TextBeforeNul(std::string_view bytes) {
    // Without a NUL, find gives npos and substr returns everything. The result points into the
    // caller's bytes, which must outlive it.
    return bytes.substr(0, bytes.find('\0'));
}

std::vector<std::string> TextLines(std::string_view bytes) {
    return SplitLines(TextBeforeNul(bytes));
}

std::string FlattenLineBreaks(std::string_view text) {
    std::string flat;
    flat.reserve(text.size());
    for (const char c : text) {
        // "a\r\nb" becomes "a b", but a lone LF leaves nothing behind: "a\nb" becomes "ab".
        if (c == '\r') {
            flat.push_back(' ');
        } else if (c != '\n') {
            flat.push_back(c);
        }
    }
    return flat;
}

std::string QuotedForMessage(std::string_view text) {
    constexpr std::size_t kShown = 40;
    // Counts bytes: 40 are quoted whole, 41 are cut to 40 and followed by "...".
    if (text.size() <= kShown) {
        return "\"" + std::string(text) + "\"";
    }
    return "\"" + std::string(text.substr(0, kShown)) + "...\"";
}
