// One generation at a time per output folder: a lock on a file in the folder that holds the main
// file, which the kernel releases when the process that holds it ends, however it ends.
#include "outputfolderlock.h"

#include "generationerror.h"
#include "message.h"
#include "nativepath.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kDefaultPatience{5000};
constexpr std::chrono::milliseconds kRetryInterval{50};

std::atomic<long long> patienceForTesting{-1};

std::chrono::milliseconds patience() {
    const long long set = patienceForTesting.load();
    return set < 0 ? kDefaultPatience : std::chrono::milliseconds(set);
}

std::string shownName(const fs::path& file) {
    const std::optional<std::string> name = Cp1252FromNativePath(file);
    return name ? *name : Cp1252FileName(file);
}

// The process id the holder wrote into the lock file; "" while it has written none.
std::string holderOf(int descriptor) {
    char bytes[32] = {};
    const ssize_t count = ::pread(descriptor, bytes, sizeof bytes - 1, 0);
    std::string pid;
    for (ssize_t i = 0; i < count && bytes[i] >= '0' && bytes[i] <= '9'; ++i) {
        pid += bytes[i];
    }
    return pid;
}

// Whether descriptor is still the file named file: the run that held the lock before removes the
// file as it lets go, and a lock on a removed file keeps out nobody.
bool stillNamed(int descriptor, const fs::path& file) {
    struct stat held {};
    struct stat named {};
    return ::fstat(descriptor, &held) == 0 && ::lstat(file.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

[[noreturn]] void throwBusy(const fs::path& folder, const std::string& pid) {
    const std::string name = shownName(folder.empty() ? fs::path(".") : folder);
    throw LocalizedError<GenerationError>(pid.empty() ? Message(MessageId::OutputFolderBusyUnknownRun, {name})
                                                      : Message(MessageId::OutputFolderBusy, {name, pid}));
}

} // namespace

fs::path OutputFolderLockFile(const fs::path& mainFile) {
    const fs::path folder = mainFile.parent_path();
    return folder.empty() ? fs::path(".pavonet.lock") : folder / ".pavonet.lock";
}

OutputFolderLock::OutputFolderLock(const fs::path& mainFile)
    : m_file(OutputFolderLockFile(mainFile)) {
    const auto deadline = std::chrono::steady_clock::now() + patience();
    for (;;) {
        const int descriptor = ::open(m_file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (descriptor < 0) {
            if (errno == ELOOP) {
                throw LocalizedError<GenerationError>(
                    Message(MessageId::FileIsSymbolicLink, {shownName(m_file)}));
            }
            return;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            if (!stillNamed(descriptor, m_file)) {
                ::close(descriptor);
                continue;
            }
            const std::string pid = std::to_string(::getpid()) + "\n";
            if (::ftruncate(descriptor, 0) == 0) {
                static_cast<void>(::pwrite(descriptor, pid.data(), pid.size(), 0));
            }
            m_descriptor = descriptor;
            return;
        }
        if (errno != EWOULDBLOCK) {
            ::close(descriptor); // no locks on this file system
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            const std::string pid = holderOf(descriptor);
            ::close(descriptor);
            throwBusy(m_file.parent_path(), pid);
        }
        ::close(descriptor);
        std::this_thread::sleep_for(kRetryInterval);
    }
}

OutputFolderLock::~OutputFolderLock() {
    if (m_descriptor >= 0) {
        // Removed while still held, so that a run that opened it meanwhile sees it gone and takes
        // a new one.
        ::unlink(m_file.c_str());
        ::close(m_descriptor);
    }
}

void SetOutputFolderLockPatienceForTesting(std::chrono::milliseconds patience) {
    patienceForTesting = patience.count();
}
