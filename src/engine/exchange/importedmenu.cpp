// Places of items, the names of paths in messages, and reading a source file within a limit.
#include "importedmenu.h"

#include "cp1252.h"
#include "errors.h"

#include <array>
#include <cerrno>
#include <fstream>

#include <system_error>

std::string ItemPlace(const std::vector<int>& positions) {
    std::string place;
    for (const int position : positions) {
        if (!place.empty()) {
            place += '.';
        }
        place += std::to_string(position + 1);
    }
    return place;
}

std::string DisplayPath(const std::filesystem::path& path) {
    const std::u8string spelling = path.u8string();
    return {spelling.begin(), spelling.end()};
}

namespace {

[[noreturn]] void refuseTooLarge(const std::filesystem::path& path, std::uintmax_t limitBytes) {
    throw ImportError(Message(MessageId::ImportFileTooLarge,
                              {DisplayPath(path), std::to_string(limitBytes / (1024 * 1024))}));
}

[[noreturn]] void refuseUnreadable(const std::filesystem::path& path, int error) {
    throw ImportError(
        Message(MessageId::FileAndReason, {DisplayPath(path), Cp1252ToUtf8(SystemMessage(error))}));
}

} // namespace

std::string ReadSourceFile(const std::filesystem::path& path, std::uintmax_t limitBytes) {
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    if (!sizeError && size > limitBytes) {
        refuseTooLarge(path, limitBytes);
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        refuseUnreadable(path, errno != 0 ? errno : ENOENT);
    }
    std::string bytes;
    if (!sizeError) {
        bytes.reserve(static_cast<std::size_t>(size));
    }
    // Read in pieces up to the limit: a file that is no regular file (a pipe) has no size to
    // ask beforehand, and one that grows while it is read must not run past the limit either.
    std::array<char, 64 * 1024> piece{};
    while (true) {
        errno = 0;
        in.read(piece.data(), piece.size());
        const auto got = static_cast<std::size_t>(in.gcount());
        if (bytes.size() + got > limitBytes) {
            refuseTooLarge(path, limitBytes);
        }
        bytes.append(piece.data(), got);
        if (in.bad()) {
            refuseUnreadable(path, errno != 0 ? errno : EIO);
        }
        if (!in) {
            return bytes;
        }
    }
}
