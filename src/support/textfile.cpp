// Reading files as bytes or lines, and joining lines the way every writer of the system does.
#include "textfile.h"

#include "errors.h"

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

} // namespace

std::string ReadFileBytes(const std::filesystem::path& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        throwSystemError(errno);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        throwSystemError(errno);
    }
    // Read straight into the result, sized by the file; then on to the end rather than trusting the
    // size, through a small buffer: the file may have grown, or have no size (a pipe).
    std::string bytes;
    if (S_ISREG(status.st_mode) && status.st_size > 0) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
    }
    std::size_t size = 0;
    char more[65536];
    for (;;) {
        const bool sized = size < bytes.size();
        const ssize_t count = sized ? ::read(file.get(), bytes.data() + size, bytes.size() - size)
                                    : ::read(file.get(), more, sizeof more);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwSystemError(errno);
        }
        if (count == 0) {
            break;
        }
        if (!sized) {
            bytes.append(more, static_cast<std::size_t>(count));
        }
        size += static_cast<std::size_t>(count);
    }
    // A file that shrank while it was read.
    bytes.resize(size);
    return bytes;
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
