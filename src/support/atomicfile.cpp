// Whole-file writing that never leaves a half-written file in place of a good one.
#include "atomicfile.h"

#include "atomicfilejournal.h"

#include "errors.h"
#include "nativepath.h"
#include "textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::function<bool(const fs::path&)>& writeFault() {
    static std::function<bool(const fs::path&)> fault;
    return fault;
}

std::function<bool(const fs::path&)>& backupLinkFault() {
    static std::function<bool(const fs::path&)> fault;
    return fault;
}

std::function<bool(const fs::path&)>& putInPlaceFault() {
    static std::function<bool(const fs::path&)> fault;
    return fault;
}

std::function<bool(std::string_view)>& stepFault() {
    static std::function<bool(std::string_view)> fault;
    return fault;
}

// Throws as an input/output error when the test hook makes step fail.
void failStepForTesting(std::string_view step) {
    if (stepFault() && stepFault()(step)) {
        throw FileError(SystemMessage(EIO));
    }
}

using Announce = std::function<void(const fs::path&)>;

[[noreturn]] void throwSystemError(int error) {
    throw FileError(SystemMessage(error));
}

// Where a staged file goes, and the permissions of the regular file it replaces, if any.
struct Destination {
    fs::path file;
    bool replacesRegularFile = false;
    bool isFolder = false;
    mode_t mode = 0;
};

// How a message names a file: its path as the caller gave it, in the engine's text.
std::string shownName(const fs::path& file) {
    const std::optional<std::string> name = Cp1252FromNativePath(file);
    return name ? *name : Cp1252FileName(file);
}

// Whether the existing file with status may not be written: no write bit at all (the superuser
// too leaves such a file alone), or none that grants this process writing.
bool writeProtected(const fs::path& file, const struct stat& status) {
    if ((status.st_mode & 0222) == 0) {
        return true;
    }
    return ::geteuid() != 0 && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// A file is replaced where it really lies, so a symbolic link to it stays a link (unless links
// refuses links). One lstat tells both whether target is a link and, when it is none, the mode to
// keep. A write-protected file is refused here, before anything is written.
Destination locate(const fs::path& target, Links links = Links::Follow) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0) {
        return {target}; // a new file; a folder that cannot be reached fails when the file is created
    }
    if (!S_ISLNK(status.st_mode)) {
        if (S_ISREG(status.st_mode) && writeProtected(target, status)) {
            throw FileWriteProtectedError(target);
        }
        return {target, S_ISREG(status.st_mode), S_ISDIR(status.st_mode), status.st_mode & 07777};
    }
    if (links == Links::Refuse) {
        throw FileIsSymbolicLinkError(target);
    }
    std::error_code error;
    const fs::path resolved = fs::canonical(target, error);
    if (error) {
        return {target}; // a dangling link is replaced by the new file
    }
    if (::stat(resolved.c_str(), &status) != 0) {
        return {resolved};
    }
    if (S_ISREG(status.st_mode) && writeProtected(resolved, status)) {
        throw FileWriteProtectedError(target);
    }
    return {resolved, S_ISREG(status.st_mode), S_ISDIR(status.st_mode), status.st_mode & 07777};
}

// A name beside target that no file has yet: hidden, with the target's name and a random part,
// so that a left-over file (after a power failure) shows whose it was.
fs::path siblingName(const fs::path& target, const char* kind) {
    static thread_local std::mt19937_64 generator{std::random_device{}() ^
                                                  static_cast<std::uint64_t>(::getpid())};
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Keep the name within the usual limit of 255 bytes per name.
    std::string name = "." + target.filename().string().substr(0, 200) + kind;
    for (int i = 0; i < 8; ++i) {
        name += letters[generator() % (sizeof letters - 1)];
    }
    const auto folder = target.parent_path();
    return folder.empty() ? fs::path(name) : folder / name;
}

// Gives the new file the permissions of the one it replaces. It was created with them already,
// less what the umask takes away; only then is a change of mode needed, which costs the file
// system a write. A failure (another owner's file) keeps the created mode: the content is what
// matters.
void keepMode(int descriptor, const Destination& destination) {
    struct stat created {};
    if (::fstat(descriptor, &created) == 0 && (created.st_mode & 07777) != destination.mode) {
        static_cast<void>(::fchmod(descriptor, destination.mode));
    }
}

// Creates a new file beside destination holding what write appends, flushed to the disk when
// durability asks for it. Throws FileError (or what write throws) and leaves nothing behind on
// failure. faultKey names the write for the test hook ("" for none).
// A name beside target for a new file of the given kind that no file has now.
fs::path unusedSiblingName(const fs::path& target, const char* kind) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path name = siblingName(target, kind);
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0 && errno == ENOENT) {
            return name;
        }
    }
    throwSystemError(EEXIST);
}

// Creates a new file; with announce, its name is told first, and a file that appears under that
// name in the meantime fails the write instead of being taken for one's own.
int createExclusively(const fs::path& target, const char* kind, mode_t mode, const Announce& announce,
                      fs::path& created) {
    if (announce) {
        created = unusedSiblingName(target, kind);
        announce(created);
        const int descriptor =
            ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor < 0) {
            throwSystemError(errno);
        }
        return descriptor;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = siblingName(target, kind);
        const int descriptor =
            ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0) {
            return descriptor;
        }
        if (errno != EEXIST) {
            throwSystemError(errno);
        }
    }
    throwSystemError(EEXIST);
}

// exactName, when given, is the new file's name, announced before; otherwise a name is chosen.
fs::path writeAside(const Destination& destination, const std::function<void(StagedFileWriter&)>& write,
                    Durability durability, const fs::path& faultKey, const Announce& announce = {},
                    const fs::path& exactName = {}) {
    // Never broader than the file replaced, not even for a moment; a new file gets the usual
    // permissions (0666 less the umask).
    const mode_t createMode = destination.replacesRegularFile ? (destination.mode & 0777) : 0666;
    fs::path temporary = exactName;
    const int descriptor =
        exactName.empty()
            ? createExclusively(destination.file, ".tmp", createMode, announce, temporary)
            : ::open(exactName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode);
    if (descriptor < 0) {
        throwSystemError(errno);
    }
    if (destination.replacesRegularFile) {
        keepMode(descriptor, destination);
    }
    int error = 0;
    if (!faultKey.empty() && writeFault() && writeFault()(faultKey)) {
        error = ENOSPC;
    } else {
        try {
            StagedFileWriter writer(descriptor);
            write(writer);
        } catch (...) {
            ::close(descriptor);
            ::unlink(temporary.c_str());
            throw;
        }
        if (durability == Durability::Flush && ::fsync(descriptor) != 0) {
            error = errno;
        }
    }
    if (::close(descriptor) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        throwSystemError(error);
    }
    return temporary;
}

// Keeps the present content of target under a second name: a hard link where the file system
// has them, otherwise a copy. Returns the backup's name, or "" when target is no regular file.
// With announce, the backup's name is told before the backup is made.
fs::path backUp(const fs::path& target, Durability durability, const Announce& announce = {}) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto backup = announce ? unusedSiblingName(target, ".bak") : siblingName(target, ".bak");
        if (announce) {
            announce(backup);
        }
        int linkError = EPERM; // what a file system without hard links answers
        if (!backupLinkFault() || !backupLinkFault()(target)) {
            if (::link(target.c_str(), backup.c_str()) == 0) {
                return backup;
            }
            linkError = errno;
        }
        if (linkError == EEXIST) {
            if (announce) {
                throwSystemError(EEXIST); // not ours: the journal must not name another's file
            }
            continue;
        }
        // No hard links here (or too many): a copy serves the same purpose.
        const std::string bytes = ReadFileBytes(target);
        // With a journal the copy goes under the name announced for the link.
        return writeAside(
            {target, true, false, status.st_mode & 07777},
            [&bytes](StagedFileWriter& file) { file.Append(bytes); }, durability, {}, {},
            announce ? backup : fs::path());
    }
    throwSystemError(EEXIST);
}

} // namespace

FileIsSymbolicLinkError::FileIsSymbolicLinkError(const fs::path& file)
    : LocalizedError<FileError>(Message(MessageId::FileIsSymbolicLink, {shownName(file)})) {}

FileWriteProtectedError::FileWriteProtectedError(const fs::path& file)
    : LocalizedError<FileError>(Message(MessageId::FileWriteProtected, {shownName(file)})) {}

void SyncFolder(const fs::path& file) {
    const auto folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        static_cast<void>(::fsync(descriptor));
        ::close(descriptor);
    }
}

void StagedFileWriter::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(m_descriptor, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwSystemError(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void SetAtomicWriteFaultForTesting(std::function<bool(const fs::path& target)> fault) {
    writeFault() = std::move(fault);
}

void SetPutInPlaceFaultForTesting(std::function<bool(const fs::path& target)> fault) {
    putInPlaceFault() = std::move(fault);
}

void SetBackupLinkFaultForTesting(std::function<bool(const fs::path& target)> fault) {
    backupLinkFault() = std::move(fault);
}

void SetFileSetStepFaultForTesting(std::function<bool(std::string_view step)> fault) {
    stepFault() = std::move(fault);
}

StagedFile::StagedFile(const fs::path& target, std::string_view bytes, Durability durability, Links links)
    : StagedFile(
          target, [bytes](StagedFileWriter& file) { file.Append(bytes); }, durability, links) {}

StagedFile::StagedFile(const fs::path& target, const std::function<void(StagedFileWriter&)>& write,
                       Durability durability, Links links)
    : StagedFile(target, write, durability, {}, links) {}

StagedFile::StagedFile(const fs::path& target, const std::function<void(StagedFileWriter&)>& write,
                       Durability durability, const std::function<void(const fs::path&)>& announce,
                       Links links)
    : m_durability(durability) {
    const Destination destination = locate(target, links);
    if (destination.isFolder) {
        // The rename would fail; failing here, before anything is written, lets a caller that
        // stages several files know that this one cannot go in place while nothing has changed.
        throwSystemError(EISDIR);
    }
    m_temporary = writeAside(destination, write, durability, target, announce);
    m_target = destination.file;
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : m_target(std::move(other.m_target))
    , m_temporary(std::move(other.m_temporary))
    , m_durability(other.m_durability) {
    other.m_temporary.clear();
}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        discard();
        m_target = std::move(other.m_target);
        m_temporary = std::move(other.m_temporary);
        m_durability = other.m_durability;
        other.m_temporary.clear();
    }
    return *this;
}

StagedFile::~StagedFile() {
    discard();
}

void StagedFile::discard() noexcept {
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

void StagedFile::PutInPlace() {
    const bool injected = putInPlaceFault() && putInPlaceFault()(m_target);
    if (injected || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int error = injected ? EIO : errno;
        discard();
        throwSystemError(error);
    }
    m_temporary.clear();
    if (m_durability == Durability::Flush) {
        SyncFolder(m_target);
    }
}

void WriteFileAtomically(const fs::path& target, std::string_view bytes, Durability durability) {
    StagedFile(target, bytes, durability).PutInPlace();
}

AtomicFileSet::AtomicFileSet(Durability durability, fs::path journal)
    : m_durability(durability)
    , m_journal(std::move(journal)) {}

AtomicFileSet::~AtomicFileSet() {
    removeBackups();
    // The staged files go first, so that the journal, which names them, goes last.
    m_entries.clear();
    if (m_journalDescriptor >= 0) {
        closeJournal();
        ::unlink(m_journal.c_str());
    }
}

void AtomicFileSet::removeBackups() noexcept {
    for (auto& entry : m_entries) {
        if (!entry.backup.empty()) {
            ::unlink(entry.backup.c_str());
            entry.backup.clear();
        }
    }
}

void AtomicFileSet::Stage(const fs::path& target, std::string_view bytes, Links links) {
    stage(
        target, [bytes](StagedFileWriter& file) { file.Append(bytes); }, links);
}

void AtomicFileSet::Stage(const fs::path& target, const std::function<void(StagedFileWriter&)>& write) {
    stage(target, write, Links::Follow);
}

void AtomicFileSet::stage(const fs::path& target, const std::function<void(StagedFileWriter&)>& write,
                          Links links) {
    if (m_journal.empty()) {
        m_entries.push_back({StagedFile(target, write, m_durability, links), {}});
        return;
    }
    if (m_journalDescriptor < 0) {
        openJournal();
    }
    const auto announce = [&](const fs::path& temporary) {
        appendToJournal(JournalRecord('T', temporary, locate(target).file, m_journal));
    };
    failStepForTesting("stage");
    m_entries.push_back({StagedFile(target, write, m_durability, announce, links), {}});
}

void AtomicFileSet::Commit() {
    if (!m_journal.empty()) {
        commitJournaled();
    } else {
        commitInProcess();
    }
}

void AtomicFileSet::commitInProcess() {
    if (m_entries.size() == 1) {
        // One rename replaces one file at once or not at all: nothing to put back.
        StagedFile file = std::move(m_entries.front().file);
        m_entries.clear();
        file.PutInPlace();
        return;
    }
    // First keep every old file under a second name, so that nothing is lost if a rename fails;
    // a failure here has changed no target.
    try {
        for (auto& entry : m_entries) {
            entry.backup = backUp(entry.file.Target(), m_durability);
        }
    } catch (const FileError&) {
        removeBackups();
        throw;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        try {
            m_entries[i].file.PutInPlace();
        } catch (const FileError&) {
            // Put back what the renames so far replaced: the old file where there was one, no file
            // where there was none. A backup that cannot be put back stays, so the old data
            // survives.
            for (std::size_t j = i; j-- > 0;) {
                auto& done = m_entries[j];
                if (done.backup.empty()) {
                    ::unlink(done.file.Target().c_str());
                } else if (::rename(done.backup.c_str(), done.file.Target().c_str()) == 0) {
                    done.backup.clear();
                }
            }
            for (std::size_t j = i; j < m_entries.size(); ++j) {
                if (!m_entries[j].backup.empty()) {
                    ::unlink(m_entries[j].backup.c_str());
                    m_entries[j].backup.clear();
                }
            }
            // Forget the set: the later staged files go, and a backup still named is old data
            // that stays.
            m_entries.clear();
            throw;
        }
    }
    removeBackups();
    m_entries.clear();
}

void AtomicFileSet::commitJournaled() {
    if (m_journalDescriptor < 0) {
        openJournal(); // nothing was staged: an empty save still leaves no journal behind
    }
    // A failure up to the mark has changed no target; the destructor removes what was made.
    for (auto& entry : m_entries) {
        const fs::path target = entry.file.Target();
        failStepForTesting("backup");
        entry.backup = backUp(target, m_durability, [&](const fs::path& backup) {
            appendToJournal(JournalRecord('B', backup, target, m_journal));
        });
    }
    failStepForTesting("mark");
    markJournal();
    // From here on the save is decided: a process that ends now leaves a journal that completes it.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        try {
            failStepForTesting("rename");
            m_entries[i].file.PutInPlace();
        } catch (...) {
            undoInProcess();
            throw;
        }
    }
    // The save is complete; what remains is tidying up, and a failure in it leaves work that the
    // next recovery does, not a failed save.
    try {
        failStepForTesting("cleanup");
        removeBackups();
        m_entries.clear();
        closeJournal();
        if (::unlink(m_journal.c_str()) == 0) {
            SyncFolder(m_journal);
        }
    } catch (...) {
        leaveForRecovery();
    }
}

void AtomicFileSet::markJournal() {
    const off_t unmarkedSize = ::lseek(m_journalDescriptor, 0, SEEK_END);
    try {
        appendToJournal(kJournalMark);
    } catch (...) {
        // Whether the mark reached the disk is not known. Without it the set is undone as
        // usual; where it cannot be taken back, the next recovery decides, on what the disk holds.
        const bool unmarked = unmarkedSize >= 0 && ::ftruncate(m_journalDescriptor, unmarkedSize) == 0 &&
                              (m_durability == Durability::NoFlush || ::fsync(m_journalDescriptor) == 0);
        if (!unmarked) {
            leaveForRecovery();
        }
        throw;
    }
}

void AtomicFileSet::undoInProcess() noexcept {
    try {
        // The journal says so first, so that an end of the process in the middle of undoing is
        // undone at the next recovery too. Without that note the next recovery would complete
        // the save instead, so nothing may be undone here then.
        appendToJournal(kJournalUndo);
        JournalContent content;
        for (const auto& entry : m_entries) {
            content.files.push_back({entry.file.Temporary(), entry.file.Target()});
            if (!entry.backup.empty()) {
                content.backups.push_back({entry.backup, entry.file.Target()});
            }
        }
        content.marked = true;
        content.undone = true;
        UndoSet(content);
    } catch (...) {
        leaveForRecovery();
        return;
    }
    for (auto& entry : m_entries) {
        entry.backup.clear(); // put back or removed by UndoSet
    }
    m_entries.clear();
    closeJournal();
    ::unlink(m_journal.c_str());
}

void AtomicFileSet::leaveForRecovery() noexcept {
    for (auto& entry : m_entries) {
        entry.file.m_temporary.clear();
        entry.backup.clear();
    }
    m_entries.clear();
    closeJournal();
}

void AtomicFileSet::openJournal() {
    // An earlier save that ended midway is finished before this one may write its journal.
    RecoverAtomicFileSet(m_journal);
    failStepForTesting("journal");
    const int descriptor =
        ::open(m_journal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        throwSystemError(errno);
    }
    m_journalDescriptor = descriptor;
    try {
        appendToJournal(std::string(kJournalHeader));
    } catch (const FileError&) {
        closeJournal();
        ::unlink(m_journal.c_str());
        throw;
    }
    if (m_durability == Durability::Flush) {
        SyncFolder(m_journal); // the journal's name is on the disk before any file it names
    }
}

void AtomicFileSet::appendToJournal(const std::string& record) {
    failStepForTesting("journal");
    StagedFileWriter(m_journalDescriptor).Append(record);
    if (m_durability == Durability::Flush && ::fsync(m_journalDescriptor) != 0) {
        throwSystemError(errno);
    }
}

void AtomicFileSet::closeJournal() noexcept {
    if (m_journalDescriptor >= 0) {
        ::close(m_journalDescriptor);
        m_journalDescriptor = -1;
    }
}
