// Reading files as bytes or lines, and joining lines the way every writer of the system does.
#include "textfile.h"

#include "errors.h"
#include "largeblock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor)
        : m_descriptor(descriptor) {}
    ~FileDescriptor() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

[[noreturn]] void throwSystemError(int error) {
    throw FileError(SystemMessage(error));
}

// Up to size bytes into buffer, read again when a signal interrupts; 0 at the end of the file.
std::size_t readSome(int descriptor, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, size);
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            throwSystemError(errno);
        }
    }
}

} // namespace

FileBytes ReadFileBlock(const std::filesystem::path& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        throwSystemError(errno);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        throwSystemError(errno);
    }
    // Read straight into a block sized by the file; then on to the end rather than trusting the
    // size, since the file may have grown or have no size (a pipe).
    FileBytes bytes;
    std::size_t capacity =
        S_ISREG(status.st_mode) && status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
    bytes.data = MakeLargeBlock(capacity);
    for (;;) {
        if (bytes.size < capacity) {
            const std::size_t count =
                readSome(file.get(), bytes.data.get() + bytes.size, capacity - bytes.size);
            if (count == 0) {
                break;
            }
            bytes.size += count;
            continue;
        }
        // Checked with a small read first, so that a file of exactly its size needs no more room.
        char probe[4096];
        const std::size_t count = readSome(file.get(), probe, sizeof probe);
        if (count == 0) {
            break;
        }
        capacity = std::max<std::size_t>(2 * capacity, 65536);
        auto larger = MakeLargeBlock(capacity);
        std::memcpy(larger.get(), bytes.data.get(), bytes.size);
        std::memcpy(larger.get() + bytes.size, probe, count);
        bytes.data = std::move(larger);
        bytes.size += count;
    }
    return bytes;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    return std::string(ReadFileBlock(path).view());
}

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines.emplace_back(bytes.substr(start, i - start));
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < bytes.size()) {
        lines.emplace_back(bytes.substr(start));
    }
    return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const auto& line : lines) {
        size += line.size() + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}
