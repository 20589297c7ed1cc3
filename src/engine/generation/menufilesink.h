// Where the files of a generation go: the file system for "Quellcode erstellen" and the
// command-line tool, memory for the preview and for tests.
#pragma once

#include "menufilewriter.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class Host;
class MenuItem;

// One file whose bytes are Count parts one after another, so that a large file can be built on
// several threads and written as its parts are done.
struct MenuFileInParts {
    MenuFileJob file; // Target and Open as for any file; its Build makes the same bytes in one piece
    std::size_t Count = 0;
    unsigned Threads = 1; // how many parts may be built at once
    // Makes part index; may throw GenerationError. Parts may be built concurrently and must only
    // read shared state.
    std::function<std::string(std::size_t index)> BuildPart;
};

class MenuFileSink {
public:
    virtual ~MenuFileSink() = default;
    // Whether the generation makes the file of job. A sink that shows one file takes only that
    // one, and the others are never built.
    virtual bool Wants(const MenuFileJob& job) const = 0;
    // Builds the bytes of the jobs the sink wanted and keeps them, in the order given. Throws
    // GenerationError naming the file that failed; what was kept before it stays.
    virtual void Put(const std::vector<MenuFileJob>& jobs) = 0;
    // Builds the file of parts (one the sink wanted) and keeps it as Put would keep it, its bytes
    // the parts in order. Throws GenerationError for the first part in order that failed, or
    // naming the file; what was kept before it stays.
    virtual void PutInParts(const MenuFileInParts& file) = 0;
};

// Writes every file into the file system (WriteMenuFiles; a file of parts with
// WriteMenuFileInPieces, the parts written as they are done) and tells the host of each one. It
// holds the output folder's lock (OutputFolderLock) while it builds and writes.
class FileSystemMenuSink final : public MenuFileSink {
public:
    explicit FileSystemMenuSink(Host& host)
        : m_host(host) {}
    bool Wants(const MenuFileJob&) const override { return true; }
    void Put(const std::vector<MenuFileJob>& jobs) override;
    void PutInParts(const MenuFileInParts& file) override;

private:
    Host& m_host;
};

// One file as a memory sink keeps it.
struct MemoryMenuFile {
    std::filesystem::path Target;   // where the file system sink would write it
    const MenuItem* Open = nullptr; // the item whose sub-menu is open in it; null for the main file
    std::string Bytes;
};

// Keeps the files in memory and writes nothing: every file of the generation, or only one.
class MemoryMenuSink final : public MenuFileSink {
public:
    // Every file.
    MemoryMenuSink() = default;
    // Only the file whose name (without folder) is fileName; none when no file has that name.
    static MemoryMenuSink ForFileName(std::filesystem::path fileName);
    // Only the file in which the sub-menu of open is open (null: the main file); none when open
    // has no file of its own.
    static MemoryMenuSink ForOpenItem(const MenuItem* open);

    bool Wants(const MenuFileJob& job) const override;
    void Put(const std::vector<MenuFileJob>& jobs) override;
    // Builds the parts on the threads allowed and joins them.
    void PutInParts(const MenuFileInParts& file) override;

    const std::vector<MemoryMenuFile>& Files() const { return m_files; }

private:
    enum class Choice { All, FileName, OpenItem };
    Choice m_choice = Choice::All;
    std::filesystem::path m_fileName;
    const MenuItem* m_open = nullptr;
    std::vector<MemoryMenuFile> m_files;
};
