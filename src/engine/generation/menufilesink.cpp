// Where the files of a generation go: the file system for "Quellcode erstellen" and the
// command-line tool, memory for the preview and for tests.
#include "menufilesink.h"

#include "host.h"
#include "outputfolderlock.h"
#include "parallelphases.h"

#include <exception>
#include <span>
#include <utility>

// Each way of putting files takes the output folder's lock for as long as it builds and writes, so
// that two runs into one folder never mix their files: the second waits, or stops with a message.
void FileSystemMenuSink::Put(const std::vector<MenuFileJob>& jobs) {
    if (jobs.empty()) {
        return;
    }
    const OutputFolderLock lock(jobs.front().Target);
    WriteMenuFiles(jobs, 0, [this](const std::filesystem::path& file) { m_host.FileWritten(file); });
}

void FileSystemMenuSink::PutInParts(const MenuFileInParts& file) {
    const OutputFolderLock lock(file.file.Target);
    WriteMenuFileInPieces(file.file.Target, file.Count, file.Threads, file.BuildPart);
    m_host.FileWritten(file.file.Target);
}

MemoryMenuSink MemoryMenuSink::ForFileName(std::filesystem::path fileName) {
    MemoryMenuSink sink;
    sink.m_choice = Choice::FileName;
    sink.m_fileName = std::move(fileName);
    return sink;
}

MemoryMenuSink MemoryMenuSink::ForOpenItem(const MenuItem* open) {
    MemoryMenuSink sink;
    sink.m_choice = Choice::OpenItem;
    sink.m_open = open;
    return sink;
}

bool MemoryMenuSink::Wants(const MenuFileJob& job) const {
    switch (m_choice) {
    case Choice::FileName:
        return job.Target.filename() == m_fileName;
    case Choice::OpenItem:
        return job.Open == m_open;
    case Choice::All:
        break;
    }
    return true;
}

void MemoryMenuSink::Put(const std::vector<MenuFileJob>& jobs) {
    for (const MenuFileJob& job : jobs) {
        m_files.push_back({job.Target, job.Open, job.Build()});
    }
}

void MemoryMenuSink::PutInParts(const MenuFileInParts& file) {
    std::vector<std::string> parts(file.Count);
    // Each part keeps its own failure, so that the first in order is thrown, as a file written
    // part after part would stop there.
    std::vector<std::exception_ptr> failures(file.Count);
    const RangeWork buildParts = [&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
            try {
                parts[index] = file.BuildPart(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    RunPhasesInParallel(file.Count, file.Threads, std::span(&buildParts, 1));
    std::size_t size = 0;
    for (std::size_t index = 0; index < file.Count; ++index) {
        if (failures[index]) {
            std::rethrow_exception(failures[index]);
        }
        size += parts[index].size();
    }
    std::string bytes;
    bytes.reserve(size);
    for (std::string& part : parts) {
        bytes += part;
        std::string().swap(part);
    }
    m_files.push_back({file.file.Target, file.file.Open, std::move(bytes)});
}
