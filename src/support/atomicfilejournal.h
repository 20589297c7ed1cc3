// The journal of an AtomicFileSet (see atomicfile.h): what its records say, how a record is
// written, and the undoing of a set, shared by the set and by its recovery.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The journal of a set: a header line, then one record per file the set makes, each written
// before the file is made: "T" a file written aside for a target, "B" the backup of a target's
// old content. Then the mark "C" once every file is staged and backed up, and "U" when the set
// undoes itself after a failed rename. A name is stored as its length, ":" and its bytes, so
// that any byte may stand in it; a file in the journal's folder by its name alone, so that the
// folder may be moved, any other by its absolute path. A record cut off by the end of the
// process ends the journal: the file it names was not made yet.
inline constexpr std::string_view kJournalHeader = "PAVONET-FILESET 1\n";
inline constexpr const char* kJournalMark = "C\n";
inline constexpr const char* kJournalUndo = "U\n";

struct MadeFile {
    std::filesystem::path made; // what the set made: a file written aside or a backup
    std::filesystem::path target;
};

struct JournalContent {
    std::vector<MadeFile> files;
    std::vector<MadeFile> backups;
    bool ours = false; // the file is a journal of a set (or the start of one)
    bool marked = false;
    bool undone = false;
};

// One record: kind 'T' (a file written aside for target) or 'B' (the backup of target's old
// content), with the names stored as said above.
std::string JournalRecord(char kind, const std::filesystem::path& made, const std::filesystem::path& target,
                          const std::filesystem::path& journal);

// Every target gets its old content back, and a target that was new goes; removes every file
// the set made. Throws FileError with the system's message.
void UndoSet(const JournalContent& content);

// Makes the renames of a folder durable; a failure only loses durability, not data.
void SyncFolder(const std::filesystem::path& file);
