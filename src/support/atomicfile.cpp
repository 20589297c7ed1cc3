// Whole-file writing that never leaves a half-written file in place of a good one.
#include "atomicfile.h"

#include "errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

// A file is replaced where it really lies, so a symbolic link to it stays a link. One lstat tells
// both whether target is a link and, when it is none, the mode to keep.
Destination locate(const fs::path& target) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0) {
        return {target}; // a new file; a folder that cannot be reached fails when the file is created
    }
    if (!S_ISLNK(status.st_mode)) {
        return {target, S_ISREG(status.st_mode), S_ISDIR(status.st_mode), status.st_mode & 07777};
    }
    std::error_code error;
    const fs::path resolved = fs::canonical(target, error);
    if (error) {
        return {target}; // a dangling link is replaced by the new file
    }
    if (::stat(resolved.c_str(), &status) != 0) {
        return {resolved};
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
fs::path writeAside(const Destination& destination, const std::function<void(StagedFileWriter&)>& write,
                    Durability durability, const fs::path& faultKey) {
    // Never broader than the file replaced, not even for a moment; a new file gets the usual
    // permissions (0666 less the umask).
    const mode_t createMode = destination.replacesRegularFile ? (destination.mode & 0777) : 0666;
    fs::path temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = siblingName(destination.file, ".tmp");
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (descriptor < 0 && errno != EEXIST) {
            throwSystemError(errno);
        }
    }
    if (descriptor < 0) {
        throwSystemError(EEXIST);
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

// Makes the renames of a folder durable; a failure only loses durability, not data.
void syncFolder(const fs::path& file) {
    const auto folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        static_cast<void>(::fsync(descriptor));
        ::close(descriptor);
    }
}

// Keeps the present content of target under a second name: a hard link where the file system
// has them, otherwise a copy. Returns the backup's name, or "" when target is no regular file.
fs::path backUp(const fs::path& target, Durability durability) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto backup = siblingName(target, ".bak");
        int linkError = EPERM; // what a file system without hard links answers
        if (!backupLinkFault() || !backupLinkFault()(target)) {
            if (::link(target.c_str(), backup.c_str()) == 0) {
                return backup;
            }
            linkError = errno;
        }
        if (linkError == EEXIST) {
            continue;
        }
        // No hard links here (or too many): a copy serves the same purpose.
        std::string bytes;
        {
            const int descriptor = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
            if (descriptor < 0) {
                throwSystemError(errno);
            }
            char buffer[65536];
            ssize_t count = 0;
            while ((count = ::read(descriptor, buffer, sizeof buffer)) != 0) {
                if (count < 0) {
                    if (errno == EINTR) {
                        continue;
                    }
                    const int error = errno;
                    ::close(descriptor);
                    throwSystemError(error);
                }
                bytes.append(buffer, static_cast<std::size_t>(count));
            }
            ::close(descriptor);
        }
        return writeAside({target, true, false, status.st_mode & 07777},
                          [&bytes](StagedFileWriter& file) { file.Append(bytes); }, durability, {});
    }
    throwSystemError(EEXIST);
}

} // namespace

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

void SetBackupLinkFaultForTesting(std::function<bool(const fs::path& target)> fault) {
    backupLinkFault() = std::move(fault);
}

StagedFile::StagedFile(const fs::path& target, std::string_view bytes, Durability durability)
    : StagedFile(
          target, [bytes](StagedFileWriter& file) { file.Append(bytes); }, durability) {}

StagedFile::StagedFile(const fs::path& target, const std::function<void(StagedFileWriter&)>& write,
                       Durability durability)
    : m_durability(durability) {
    const Destination destination = locate(target);
    if (destination.isFolder) {
        // The rename would fail; failing here, before anything is written, lets a caller that
        // stages several files know that this one cannot go in place while nothing has changed.
        throwSystemError(EISDIR);
    }
    m_temporary = writeAside(destination, write, durability, target);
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
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int error = errno;
        discard();
        throwSystemError(error);
    }
    m_temporary.clear();
    if (m_durability == Durability::Flush) {
        syncFolder(m_target);
    }
}

void WriteFileAtomically(const fs::path& target, std::string_view bytes, Durability durability) {
    StagedFile(target, bytes, durability).PutInPlace();
}

AtomicFileSet::~AtomicFileSet() {
    removeBackups();
}

void AtomicFileSet::removeBackups() noexcept {
    for (auto& entry : m_entries) {
        if (!entry.backup.empty()) {
            ::unlink(entry.backup.c_str());
            entry.backup.clear();
        }
    }
}

void AtomicFileSet::Stage(const fs::path& target, std::string_view bytes) {
    m_entries.push_back({StagedFile(target, bytes, m_durability), {}});
}

void AtomicFileSet::Stage(const fs::path& target, const std::function<void(StagedFileWriter&)>& write) {
    m_entries.push_back({StagedFile(target, write, m_durability), {}});
}

void AtomicFileSet::Commit() {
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
