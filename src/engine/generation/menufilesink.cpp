// Where the files of a generation go: the file system for "Quellcode erstellen" and the
// command-line tool, memory for the preview and for tests.
#include "menufilesink.h"

#include "host.h"

#include <utility>

void FileSystemMenuSink::Put(const std::vector<MenuFileJob>& jobs) {
    WriteMenuFiles(jobs, 0, [this](const std::filesystem::path& file) { m_host.FileWritten(file); });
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
