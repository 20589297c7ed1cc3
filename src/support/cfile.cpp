// Folders, temporary files and the version information a program carries.
#include "cfile.h"

#include "cstring.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#ifndef PAVONET_COMMON_FILES_DIR
#error "PAVONET_COMMON_FILES_DIR must name the installation's library folder"
#endif

namespace {

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

constexpr std::string_view kVersionSectionName = ".fileversioninfo";
// A version section is a few hundred bytes; anything far larger is damage, not information.
constexpr std::uint64_t kMaximumVersionSectionSize = 65536;

// Reads a file at given offsets, never beyond its end.
class BoundedFile {
public:
    explicit BoundedFile(const std::string& path) {
        // Non-blocking, so that a named pipe given as the file cannot hold the caller.
        m_descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat status {};
        if (m_descriptor >= 0 && ::fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
            m_size = static_cast<std::uint64_t>(status.st_size);
            m_usable = true;
        }
    }
    ~BoundedFile() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    BoundedFile(const BoundedFile&) = delete;
    BoundedFile& operator=(const BoundedFile&) = delete;

    bool usable() const { return m_usable; }

    bool contains(std::uint64_t offset, std::uint64_t count) const {
        return m_usable && offset <= m_size && count <= m_size - offset;
    }

    bool read(std::uint64_t offset, std::uint64_t count, std::string& bytes) const {
        if (!contains(offset, count)) {
            return false;
        }
        bytes.assign(static_cast<std::size_t>(count), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::pread(m_descriptor, bytes.data() + done, bytes.size() - done,
                                        static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int m_descriptor = -1;
    std::uint64_t m_size = 0;
    bool m_usable = false;
};

// Numbers of an ELF file, assembled in the byte order its header names.
class ElfDecoder {
public:
    explicit ElfDecoder(bool bigEndian)
        : m_bigEndian(bigEndian) {}

    std::uint64_t number(std::string_view bytes, std::size_t offset, std::size_t width) const {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const std::size_t index = m_bigEndian ? offset + i : offset + width - 1 - i;
            value = (value << 8) | static_cast<unsigned char>(bytes[index]);
        }
        return value;
    }

private:
    bool m_bigEndian;
};

struct SectionHeader {
    std::uint64_t name;
    std::uint64_t type;
    std::uint64_t offset;
    std::uint64_t size;
    std::uint64_t link;
};

// The ELF layouts, 32-bit and 64-bit: where the header and each section header hold their fields.
struct ElfLayout {
    std::size_t headerSize;
    std::size_t sectionTableOffsetAt, addressWidth;
    std::size_t sectionEntrySizeAt, sectionCountAt, nameTableIndexAt;
    std::size_t sectionEntrySize;
    std::size_t typeAt, offsetAt, sizeAt, linkAt;
};

constexpr ElfLayout kElf32Layout{52, 0x20, 4, 0x2E, 0x30, 0x32, 40, 4, 16, 20, 24};
constexpr ElfLayout kElf64Layout{64, 0x28, 8, 0x3A, 0x3C, 0x3E, 64, 4, 24, 32, 40};

constexpr std::uint64_t kSectionTypeNoBits = 8;
constexpr std::uint64_t kExtendedSectionIndex = 0xFFFF;

// The content of the version section, or nothing when the file is no intact ELF file with one.
std::optional<std::string> readVersionSection(const std::string& path) {
    const BoundedFile file(path);
    std::string header;
    if (!file.usable() || !file.read(0, 16, header) ||
        header.compare(0, 4,
                       "\x7F"
                       "ELF") != 0) {
        return std::nullopt;
    }
    const auto elfClass = static_cast<unsigned char>(header[4]);
    const auto byteOrder = static_cast<unsigned char>(header[5]);
    if ((elfClass != 1 && elfClass != 2) || (byteOrder != 1 && byteOrder != 2)) {
        return std::nullopt;
    }
    const ElfLayout& layout = elfClass == 1 ? kElf32Layout : kElf64Layout;
    const ElfDecoder decoder(byteOrder == 2);
    if (!file.read(0, layout.headerSize, header)) {
        return std::nullopt;
    }
    const std::uint64_t tableOffset =
        decoder.number(header, layout.sectionTableOffsetAt, layout.addressWidth);
    const std::uint64_t entrySize = decoder.number(header, layout.sectionEntrySizeAt, 2);
    std::uint64_t count = decoder.number(header, layout.sectionCountAt, 2);
    std::uint64_t nameTableIndex = decoder.number(header, layout.nameTableIndexAt, 2);
    if (tableOffset == 0 || entrySize < layout.sectionEntrySize) {
        return std::nullopt;
    }
    auto readSection = [&](std::uint64_t index) -> std::optional<SectionHeader> {
        std::string entry;
        // index * entrySize cannot overflow: both are checked against the file size first.
        if (!file.read(tableOffset + index * entrySize, layout.sectionEntrySize, entry)) {
            return std::nullopt;
        }
        return SectionHeader{decoder.number(entry, 0, 4), decoder.number(entry, layout.typeAt, 4),
                             decoder.number(entry, layout.offsetAt, layout.addressWidth),
                             decoder.number(entry, layout.sizeAt, layout.addressWidth),
                             decoder.number(entry, layout.linkAt, 4)};
    };
    // Files with very many sections keep the count and the name table's index in section 0.
    if (count == 0 || nameTableIndex == kExtendedSectionIndex) {
        const auto first = readSection(0);
        if (!first) {
            return std::nullopt;
        }
        if (count == 0) {
            count = first->size;
        }
        if (nameTableIndex == kExtendedSectionIndex) {
            nameTableIndex = first->link;
        }
    }
    if (count == 0 || count > 0xFFFFFFFFULL || nameTableIndex >= count ||
        !file.contains(tableOffset, count * entrySize)) {
        return std::nullopt;
    }
    const auto names = readSection(nameTableIndex);
    if (!names || names->type == kSectionTypeNoBits) {
        return std::nullopt;
    }
    for (std::uint64_t index = 0; index < count; ++index) {
        const auto section = readSection(index);
        if (!section) {
            return std::nullopt;
        }
        // The name with its terminating NUL must lie inside the name table.
        const std::uint64_t nameLength = kVersionSectionName.size() + 1;
        std::string name;
        if (section->name > names->size || nameLength > names->size - section->name ||
            !file.read(names->offset + section->name, nameLength, name) ||
            name != std::string(kVersionSectionName) + '\0') {
            continue;
        }
        std::string content;
        if (section->type == kSectionTypeNoBits || section->size > kMaximumVersionSectionSize ||
            !file.read(section->offset, section->size, content)) {
            return std::nullopt;
        }
        return content;
    }
    return std::nullopt;
}

} // namespace

std::string GetCommonFilesDir() {
    return PAVONET_COMMON_FILES_DIR;
}

std::string SetTrailingBackslash(const std::string& path, bool include) {
    if (path.empty()) {
        return path;
    }
    const bool endsWithSeparator = path.back() == kPathSeparator;
    if (include) {
        return endsWithSeparator ? path : path + kPathSeparator;
    }
    return endsWithSeparator ? path.substr(0, path.size() - 1) : path;
}

std::string GetMakerCommonDir() {
    return SetTrailingBackslash(GetCommonFilesDir(), true) + "Harlowe Software";
}

void ListSubfolders(const std::string& folder, std::vector<std::string>& list, bool namesOnly) {
    // An empty folder name would mean the current folder, which is never searched.
    if (folder.empty()) {
        return;
    }
    const std::string prefix = SetTrailingBackslash(folder, true);
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        std::error_code typeError;
        // is_directory follows symbolic links: a link to a folder counts as that folder.
        if (name.empty() || name.front() == '.' || !entries->is_directory(typeError)) {
            continue;
        }
        list.push_back(namesOnly ? name : prefix + name);
    }
}

std::string MakeTempFileName() {
    std::error_code error;
    const auto folder = std::filesystem::temp_directory_path(error);
    if (error) {
        return {};
    }
    std::string pattern = (folder / "XYZXXXXXX").string();
    // mkstemp creates the file empty, with mode 0600, under a name no other file has.
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) {
        return {};
    }
    ::close(descriptor);
    return pattern;
}

std::string GetVersionInfoValue(const std::string& file, const std::string& name) {
    const auto section = readVersionSection(file);
    if (!section) {
        return {};
    }
    // "Name=Value" strings, each ended by NUL, the list ended by an empty string. A list that
    // runs off the section's end is damaged and gives nothing.
    std::string_view rest(*section);
    std::optional<std::string> found;
    for (;;) {
        const std::size_t end = rest.find('\0');
        if (end == std::string_view::npos) {
            return {};
        }
        if (end == 0) {
            break;
        }
        const std::string_view entry = rest.substr(0, end);
        const std::size_t equals = entry.find('=');
        if (!found && equals != std::string_view::npos && SameTextAscii(entry.substr(0, equals), name)) {
            found = std::string(entry.substr(equals + 1));
        }
        rest.remove_prefix(end + 1);
    }
    return found.value_or(std::string());
}
