// One generation at a time per output folder: a lock on a file in the folder that holds the main
// file, which the kernel releases when the process that holds it ends, however it ends.
#pragma once

#include <chrono>
#include <filesystem>

// The lock file of the folder that holds mainFile: ".pavonet.lock" there. While a generation holds
// it, the file holds that process's id, so that another run can say whose run it waits for.
std::filesystem::path OutputFolderLockFile(const std::filesystem::path& mainFile);

// Holds the lock of mainFile's folder (flock on OutputFolderLockFile) from construction to
// destruction; the destructor removes the lock file. Waits up to a few seconds for a run that
// holds it and then throws GenerationError (carrying a Message that names the folder and, where
// the lock file tells it, the other run's process id). A lock file that is a symbolic link is
// refused the same way, without being followed. Where no lock file can be made (the folder is
// missing or may not be written, a file system without locks) nothing is held: nothing can be
// written there either, and the writer reports that as it does today.
class OutputFolderLock {
public:
    explicit OutputFolderLock(const std::filesystem::path& mainFile);
    OutputFolderLock(const OutputFolderLock&) = delete;
    OutputFolderLock& operator=(const OutputFolderLock&) = delete;
    ~OutputFolderLock();

private:
    std::filesystem::path m_file;
    int m_descriptor = -1;
};

// For tests only: how long a run waits for another's lock (the default, 5 seconds, when negative).
void SetOutputFolderLockPatienceForTesting(std::chrono::milliseconds patience);
