// Whole-file writing that never leaves a half-written file in place of a good one.
#pragma once

#include "errors.h"
#include "message.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How hard a write works to survive a crash of the system (a power failure) right after it. The
// rename keeps a reader from ever seeing half a file either way; a crash can still leave an
// unflushed file empty or with its old content. Each caller chooses by the kind of file it writes.
enum class Durability {
    // The new bytes reach the disk before the rename, and the rename reaches it after: for files
    // that hold the user's own work.
    Flush,
    // The system writes the bytes back when it sees fit: for files made from others, which can be
    // made again, where a flush per file would cost more than making them.
    NoFlush,
};

// Whether a staged file may replace its target through a symbolic link standing there.
enum class Links {
    // The file the user named: replaced where its link leads, so the link stays a link, as
    // editors do.
    Follow,
    // A file whose name the program made itself (a sub-menu file, a companion file): a link
    // there could lead anywhere the user may write, so it is refused (FileIsSymbolicLinkError).
    Refuse,
};

// A target that is a symbolic link where Links::Refuse was asked for. Nothing was written.
class FileIsSymbolicLinkError : public LocalizedError<FileError> {
public:
    explicit FileIsSymbolicLinkError(const std::filesystem::path& file);
};

// An existing target whose mode grants no write permission (or that this process may not write).
// The rename of a staged file would go around that protection, so it is refused and the file
// stays as it is. Judged by the file's write bits, not only by access(): a process with the rights
// of the superuser may write any file, and must still leave a protected one alone.
class FileWriteProtectedError : public LocalizedError<FileError> {
public:
    explicit FileWriteProtectedError(const std::filesystem::path& file);
};

// Appends to a file being staged.
class StagedFileWriter {
public:
    explicit StagedFileWriter(int descriptor)
        : m_descriptor(descriptor) {}
    // Throws FileError with the system's message.
    void Append(std::string_view bytes);

private:
    int m_descriptor;
};

// One file written aside: a new temporary file beside its target holding the whole content, with
// the permissions of the file it is to replace (or the usual ones for a new file). PutInPlace
// renames it over the target; a file not put in place is removed when this is destroyed. A target
// that is a symbolic link is replaced where it really lies, so the link stays a link. Failures
// throw FileError with the system's message (or what write throws) and leave nothing behind.
// An existing target that is write-protected is refused (FileWriteProtectedError), and with
// Links::Refuse so is a link (FileIsSymbolicLinkError), before anything is written. The
// temporary file is always a new file (never opened through a link). Files may be staged on
// several threads at once.
class StagedFile {
public:
    StagedFile() = default; // holds nothing
    StagedFile(const std::filesystem::path& target, std::string_view bytes, Durability durability,
               Links links = Links::Follow);
    // Stages what write appends, as it is made: a large file need not be held whole first.
    StagedFile(const std::filesystem::path& target, const std::function<void(StagedFileWriter&)>& write,
               Durability durability, Links links = Links::Follow);
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    ~StagedFile();

    // The file that PutInPlace replaces: the target, or where its link leads.
    const std::filesystem::path& Target() const { return m_target; }
    // The file written aside; "" once put in place or removed.
    const std::filesystem::path& Temporary() const { return m_temporary; }
    // Renames the staged file over Target. On failure the staged file is removed and Target is
    // as it was.
    void PutInPlace();

private:
    friend class AtomicFileSet;
    // announce is told the temporary file's name before the file is made.
    StagedFile(const std::filesystem::path& target, const std::function<void(StagedFileWriter&)>& write,
               Durability durability, const std::function<void(const std::filesystem::path&)>& announce,
               Links links = Links::Follow);
    void discard() noexcept;

    std::filesystem::path m_target;
    std::filesystem::path m_temporary; // "" once put in place or removed
    Durability m_durability = Durability::Flush;
};

// Replaces target by a file holding bytes: stages it and puts it in place. On failure throws
// FileError with the system's message; target keeps its previous content and no temporary file is
// left behind.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, Durability durability);

// Several files that must change together (a project and its companion files): Stage writes each
// one's temporary file, Commit renames them all over their targets. When a stage fails, nothing
// has been touched; when a rename fails, the targets already replaced are put back. Temporary
// files left by a failure are removed when the set is destroyed.
//
// With a journal (a file name beside the targets), the set also survives the end of the process
// at any moment (kill -9, a crash): the journal names every file the set makes before it is made,
// and a mark in it tells when all are staged and the renames begin. RecoverAtomicFileSet, run
// before the targets are read again, then completes a save that had reached the mark and undoes
// one that had not, and removes every file the set made. A set with a journal refuses to start
// while an earlier journal cannot be recovered.
class AtomicFileSet {
public:
    explicit AtomicFileSet(Durability durability, std::filesystem::path journal = {});
    AtomicFileSet(const AtomicFileSet&) = delete;
    AtomicFileSet& operator=(const AtomicFileSet&) = delete;
    ~AtomicFileSet();

    // links: Links::Refuse for a file whose name the program derives (a text project's
    // companions), which is never written through a symbolic link.
    void Stage(const std::filesystem::path& target, std::string_view bytes, Links links = Links::Follow);
    // Stages what write appends, as it is made: a large file need not be held whole first.
    void Stage(const std::filesystem::path& target, const std::function<void(StagedFileWriter&)>& write);
    void Commit();

private:
    struct Entry {
        StagedFile file;
        std::filesystem::path backup; // the old target's content during Commit, "" when none
    };
    void removeBackups() noexcept;
    void stage(const std::filesystem::path& target, const std::function<void(StagedFileWriter&)>& write,
               Links links);
    void commitInProcess();
    void commitJournaled();
    void openJournal();
    void markJournal();
    // After a failed rename: every target back as it was, or all left to the next recovery.
    void undoInProcess() noexcept;
    // Keeps every file the set made and its journal, so that the next recovery completes or
    // undoes the set as the journal on the disk says.
    void leaveForRecovery() noexcept;
    void appendToJournal(const std::string& record);
    void closeJournal() noexcept;

    Durability m_durability;
    std::vector<Entry> m_entries;
    std::filesystem::path m_journal;
    int m_journalDescriptor = -1; // open while the journal is this set's
};

// Completes or undoes the save of an AtomicFileSet that journal describes, as that set's Commit
// would have: all targets new when the journal holds its mark, all old otherwise. Removes the
// set's temporary and backup files and the journal. Nothing when there is no journal. Throws
// FileError with the system's message when that cannot be done; the journal then stays, so that
// the next attempt can finish the work.
void RecoverAtomicFileSet(const std::filesystem::path& journal);

// For tests only: called with each staged file's target, as the caller named it, before its bytes
// are written; returning true makes that write fail as a full disk would (ENOSPC). Every writer of
// whole files honours it (project saves and generated menus alike). Pass an empty function to
// stop. It may be called on several threads at once.
void SetAtomicWriteFaultForTesting(std::function<bool(const std::filesystem::path& target)> fault);
// For tests only: called with each staged file's target (where it is put) before its rename into
// place; returning true makes that rename fail as an input/output error would (EIO). Pass an
// empty function to stop.
void SetPutInPlaceFaultForTesting(std::function<bool(const std::filesystem::path& target)> fault);
// For tests only: called with each target whose present content a set's Commit keeps aside
// before it renames; returning true makes the hard link of that backup fail as on a file system
// without hard links (EPERM), so that the backup is a copy. Pass an empty function to stop.
void SetBackupLinkFaultForTesting(std::function<bool(const std::filesystem::path& target)> fault);
// For tests only: called before each step of a set with a journal, with the step's name: "journal"
// (each record written to the journal), "stage" (each file written aside), "backup" (each old
// target kept aside), "mark" (the journal's mark), "rename" (each file put in place), "cleanup"
// (the backups and the journal removed after the renames). Returning true makes the step fail as
// an input/output error would (EIO). Pass an empty function to stop.
void SetFileSetStepFaultForTesting(std::function<bool(std::string_view step)> fault);
