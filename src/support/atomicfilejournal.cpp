// The journal of an AtomicFileSet: its records, and carrying out what a journal says.
#include "atomicfilejournal.h"

#include "atomicfile.h"
#include "errors.h"
#include "textfile.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void throwSystemError(int error) {
    throw FileError(SystemMessage(error));
}

std::string storedName(const fs::path& file, const fs::path& journal) {
    if (file.parent_path() == journal.parent_path()) {
        return file.filename().native();
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    return error ? file.native() : absolute.native();
}

// One stored name at position; false when the journal ends or is damaged there.
bool readStoredName(std::string_view bytes, std::size_t& position, const fs::path& journal, fs::path& name) {
    if (position >= bytes.size() || bytes[position] != ' ') {
        return false;
    }
    ++position;
    std::size_t length = 0;
    std::size_t digits = 0;
    while (position < bytes.size() && bytes[position] >= '0' && bytes[position] <= '9' && digits < 6) {
        length = length * 10 + static_cast<std::size_t>(bytes[position] - '0');
        ++position;
        ++digits;
    }
    if (digits == 0 || position >= bytes.size() || bytes[position] != ':' || length == 0 ||
        bytes.size() - position - 1 < length) {
        return false;
    }
    const fs::path stored(std::string(bytes.substr(position + 1, length)));
    position += 1 + length;
    name = stored.is_relative() ? journal.parent_path() / stored : stored;
    return true;
}

JournalContent parseJournal(std::string_view bytes, const fs::path& journal) {
    JournalContent content;
    if (!bytes.starts_with(kJournalHeader)) {
        // Cut off in its first line, before it named any file; anything else is another's file.
        content.ours = kJournalHeader.starts_with(bytes);
        return content;
    }
    content.ours = true;
    std::size_t position = kJournalHeader.size();
    while (position + 1 < bytes.size() || (position < bytes.size() && bytes[position] != '\n')) {
        const char kind = bytes[position];
        if ((kind == 'C' || kind == 'U') && position + 1 < bytes.size() && bytes[position + 1] == '\n') {
            (kind == 'C' ? content.marked : content.undone) = true;
            position += 2;
            continue;
        }
        if (kind != 'T' && kind != 'B') {
            break;
        }
        std::size_t at = position + 1;
        MadeFile file;
        if (!readStoredName(bytes, at, journal, file.made) ||
            !readStoredName(bytes, at, journal, file.target) || at >= bytes.size() || bytes[at] != '\n') {
            break;
        }
        (kind == 'T' ? content.files : content.backups).push_back(std::move(file));
        position = at + 1;
    }
    content.undone = content.undone && content.marked;
    return content;
}

bool isThere(const fs::path& file) {
    struct stat status {};
    return !file.empty() && ::lstat(file.c_str(), &status) == 0;
}

void removeIfThere(const fs::path& file) {
    if (!file.empty() && ::unlink(file.c_str()) != 0 && errno != ENOENT) {
        throwSystemError(errno);
    }
}

void renameOrThrow(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        throwSystemError(errno);
    }
}

// Every target gets its new file: those still written aside are put in place.
void completeSet(const JournalContent& content) {
    for (const MadeFile& file : content.files) {
        if (isThere(file.made)) {
            renameOrThrow(file.made, file.target);
            SyncFolder(file.target);
        }
    }
    for (const MadeFile& backup : content.backups) {
        removeIfThere(backup.made);
    }
}

} // namespace

std::string JournalRecord(char kind, const fs::path& made, const fs::path& target, const fs::path& journal) {
    std::string record(1, kind);
    for (const fs::path& file : {made, target}) {
        const std::string name = storedName(file, journal);
        record += " " + std::to_string(name.size()) + ":" + name;
    }
    return record + "\n";
}

// Every target gets its old content back, and a target that was new goes.
void UndoSet(const JournalContent& content) {
    for (const MadeFile& file : content.files) {
        const auto backup = std::find_if(content.backups.begin(), content.backups.end(),
                                         [&](const MadeFile& kept) { return kept.target == file.target; });
        if (backup != content.backups.end()) {
            if (isThere(backup->made)) {
                renameOrThrow(backup->made, file.target);
                SyncFolder(file.target);
                // A hard link renamed onto the file it links to is left as it is.
                removeIfThere(backup->made);
            }
        } else if (!isThere(file.made)) {
            removeIfThere(file.target); // it was put in place, and there was no file before
        }
        removeIfThere(file.made);
    }
}

void RecoverAtomicFileSet(const fs::path& journal) {
    struct stat status {};
    if (::lstat(journal.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return;
        }
        throwSystemError(errno);
    }
    const std::string bytes = ReadFileBytes(journal);
    const JournalContent content = parseJournal(bytes, journal);
    if (!content.ours) {
        return; // a file of the user's that happens to have the journal's name
    }
    if (content.marked && !content.undone) {
        completeSet(content);
    } else if (content.marked) {
        UndoSet(content);
    } else {
        // Not staged to the end: no target was touched, only what the set made goes.
        for (const auto& file : content.files) {
            removeIfThere(file.made);
        }
        for (const auto& backup : content.backups) {
            removeIfThere(backup.made);
        }
    }
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT) {
        throwSystemError(errno);
    }
    SyncFolder(journal);
}
