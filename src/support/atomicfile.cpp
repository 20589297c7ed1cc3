// Whole-file writing that never leaves a half-written file in place of a good one.
#include "atomicfile.h"

#include "errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<bool(const std::filesystem::path&)>& writeFault() {
    static std::function<bool(const std::filesystem::path&)> fault;
    return fault;
}

[[noreturn]] void throwSystemError(int error) {
    throw FileError(SystemMessage(error));
}

// A file is replaced where it really lies, so a symbolic link to it stays a link.
std::filesystem::path resolveTarget(const std::filesystem::path& target) {
    std::error_code error;
    if (std::filesystem::is_symlink(target, error)) {
        const auto resolved = std::filesystem::canonical(target, error);
        if (!error) {
            return resolved;
        }
    }
    return target;
}

// A name beside target that no file has yet: hidden, with the target's name and a random part,
// so that a left-over file (after a power failure) shows whose it was.
std::filesystem::path siblingName(const std::filesystem::path& target, const char* kind) {
    static thread_local std::mt19937_64 generator{std::random_device{}() ^
                                                  static_cast<std::uint64_t>(::getpid())};
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Keep the name within the usual limit of 255 bytes per name.
    std::string name = "." + target.filename().string().substr(0, 200) + kind;
    for (int i = 0; i < 8; ++i) {
        name += letters[generator() % (sizeof letters - 1)];
    }
    const auto folder = target.parent_path();
    return folder.empty() ? std::filesystem::path(name) : folder / name;
}

// Creates a new file beside target holding what write appends, flushed to the disk, with the
// permissions of the file it is to replace (or the usual ones for a new file). Throws FileError
// (or what write throws) and leaves nothing behind on failure. faultKey names the write for the
// test hook ("" for none).
std::filesystem::path writeTemporary(const std::filesystem::path& target,
                                     const std::function<void(StagedFileWriter&)>& write,
                                     const std::filesystem::path& faultKey) {
    std::filesystem::path temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = siblingName(target, ".tmp");
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST) {
            throwSystemError(errno);
        }
    }
    if (descriptor < 0) {
        throwSystemError(EEXIST);
    }
    int error = 0;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        // A failure here (another owner's file) keeps the default mode; the content is what matters.
        static_cast<void>(::fchmod(descriptor, old.st_mode & 07777));
    }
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
        if (::fsync(descriptor) != 0) {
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

std::filesystem::path writeTemporary(const std::filesystem::path& target, std::string_view bytes,
                                     const std::filesystem::path& faultKey) {
    return writeTemporary(
        target, [bytes](StagedFileWriter& file) { file.Append(bytes); }, faultKey);
}

// Makes the renames of a folder durable; a failure only loses durability, not data.
void syncFolder(const std::filesystem::path& file) {
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        static_cast<void>(::fsync(descriptor));
        ::close(descriptor);
    }
}

// Keeps the present content of target under a second name: a hard link where the file system
// has them, otherwise a copy. Returns the backup's name, or "" when target is no regular file.
std::filesystem::path backUp(const std::filesystem::path& target) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto backup = siblingName(target, ".bak");
        if (::link(target.c_str(), backup.c_str()) == 0) {
            return backup;
        }
        if (errno == EEXIST) {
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
        return writeTemporary(target, bytes, {});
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

void SetAtomicWriteFaultForTesting(std::function<bool(const std::filesystem::path& target)> fault) {
    writeFault() = std::move(fault);
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    const auto resolved = resolveTarget(target);
    const auto temporary = writeTemporary(resolved, bytes, target);
    if (::rename(temporary.c_str(), resolved.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throwSystemError(error);
    }
    syncFolder(resolved);
}

AtomicFileSet::~AtomicFileSet() {
    for (const auto& entry : m_entries) {
        if (!entry.temporary.empty()) {
            ::unlink(entry.temporary.c_str());
        }
        if (!entry.backup.empty()) {
            ::unlink(entry.backup.c_str());
        }
    }
}

void AtomicFileSet::Stage(const std::filesystem::path& target, std::string_view bytes) {
    const auto resolved = resolveTarget(target);
    m_entries.push_back({resolved, writeTemporary(resolved, bytes, target), {}});
}

void AtomicFileSet::Stage(const std::filesystem::path& target,
                          const std::function<void(StagedFileWriter&)>& write) {
    const auto resolved = resolveTarget(target);
    m_entries.push_back({resolved, writeTemporary(resolved, write, target), {}});
}

void AtomicFileSet::Commit() {
    if (m_entries.size() == 1) {
        // One rename replaces one file at once or not at all: nothing to put back.
        Entry& entry = m_entries.front();
        if (::rename(entry.temporary.c_str(), entry.target.c_str()) != 0) {
            const int error = errno;
            ::unlink(entry.temporary.c_str());
            m_entries.clear();
            throwSystemError(error);
        }
        syncFolder(entry.target);
        m_entries.clear();
        return;
    }
    // First keep every old file under a second name, so that nothing is lost if a rename fails;
    // a failure here has changed no target.
    try {
        for (auto& entry : m_entries) {
            entry.backup = backUp(entry.target);
        }
    } catch (const FileError&) {
        for (auto& entry : m_entries) {
            if (!entry.backup.empty()) {
                ::unlink(entry.backup.c_str());
                entry.backup.clear();
            }
        }
        throw;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (::rename(m_entries[i].temporary.c_str(), m_entries[i].target.c_str()) == 0) {
            m_entries[i].temporary.clear();
            continue;
        }
        const int error = errno;
        // Put back what the renames so far replaced: the old file where there was one, no file
        // where there was none. A backup that cannot be put back stays, so the old data survives.
        for (std::size_t j = i; j-- > 0;) {
            auto& done = m_entries[j];
            if (done.backup.empty()) {
                ::unlink(done.target.c_str());
            } else if (::rename(done.backup.c_str(), done.target.c_str()) == 0) {
                done.backup.clear();
            }
        }
        for (std::size_t j = i; j < m_entries.size(); ++j) {
            ::unlink(m_entries[j].temporary.c_str());
            m_entries[j].temporary.clear();
            if (!m_entries[j].backup.empty()) {
                ::unlink(m_entries[j].backup.c_str());
                m_entries[j].backup.clear();
            }
        }
        // Forget the set without deleting anything: a backup still named is old data that stays.
        m_entries.clear();
        throwSystemError(error);
    }
    for (const auto& entry : m_entries) {
        if (!entry.backup.empty()) {
            ::unlink(entry.backup.c_str());
        }
        syncFolder(entry.target);
    }
    m_entries.clear();
}
