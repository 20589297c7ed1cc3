// Putting the files of one generation in place: each file atomically, all of them in the order of
// the generation, their contents built on several threads.
#include "menufilewriter.h"

#include "atomicfile.h"
#include "errors.h"
#include "generationerror.h"
#include "parallelphases.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <thread>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& target, const std::string& reason) {
    throw GenerationError(FileFailureMessage(target, true, reason));
}

// Menu files are made from the project and can be made again, and a flush per file would cost
// far more than the generation itself: they are left to the system's write-back.
StagedFile stageMenuFile(const fs::path& target, std::string_view bytes) {
    return StagedFile(target, bytes, Durability::NoFlush);
}

void putInPlace(StagedFile& file, const fs::path& target) {
    try {
        file.PutInPlace();
    } catch (const FileError& error) {
        fail(target, error.what());
    }
}

struct JobResult {
    // 0 until the job is done; 32 bits wide, which the system waits on directly
    std::atomic<std::uint32_t> done{0};
    StagedFile file; // holds nothing when failed, not yet written or already in place
    std::optional<std::string> failure;
    std::exception_ptr unexpected;
};

void runJob(const MenuFileJob& job, JobResult& result) {
    try {
        result.file = stageMenuFile(job.Target, job.Build());
    } catch (const GenerationError& failure) {
        result.failure = failure.what();
    } catch (const std::exception& failure) {
        result.failure = FileFailureMessage(job.Target, true, failure.what());
    }
}

void writeInOrder(const std::vector<MenuFileJob>& jobs,
                  const std::function<void(const fs::path&)>& onPlaced) {
    for (const MenuFileJob& job : jobs) {
        JobResult result;
        runJob(job, result);
        if (result.failure) {
            throw GenerationError(*result.failure);
        }
        putInPlace(result.file, job.Target);
        if (onPlaced) {
            onPlaced(job.Target);
        }
    }
}

} // namespace

void WriteMenuFileAtomically(const fs::path& target, std::string_view bytes) {
    StagedFile file;
    try {
        file = stageMenuFile(target, bytes);
    } catch (const FileError& error) {
        fail(target, error.what());
    }
    putInPlace(file, target);
}

void WriteMenuFileInPieces(const fs::path& target, std::size_t count, unsigned threads,
                           const std::function<std::string(std::size_t)>& build) {
    struct Piece {
        bool done = false;
        std::string bytes;
        std::optional<std::string> failure;
        std::exception_ptr unexpected;
    };
    std::vector<Piece> pieces(count);
    std::mutex mutex;
    std::condition_variable pieceDone;
    std::size_t next = 0;
    bool stopping = false;
    const auto worker = [&] {
        for (;;) {
            std::size_t index = 0;
            {
                const std::lock_guard lock(mutex);
                if (stopping || next >= count) {
                    return;
                }
                index = next++;
            }
            Piece made;
            try {
                made.bytes = build(index);
            } catch (const GenerationError& failure) {
                made.failure = failure.what();
            } catch (...) {
                made.unexpected = std::current_exception();
            }
            made.done = true;
            {
                const std::lock_guard lock(mutex);
                pieces[index] = std::move(made);
            }
            pieceDone.notify_all();
        }
    };
    std::vector<std::thread> workers;
    const auto stopWorkers = [&] {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        for (std::thread& thread : workers) {
            thread.join();
        }
        workers.clear();
    };
    for (unsigned i = 0; i < std::max(threads, 1U); ++i) {
        workers.emplace_back(worker);
    }

    std::optional<std::string> failure;
    std::exception_ptr unexpected;
    StagedFile file;
    try {
        file = StagedFile(
            target,
            [&](StagedFileWriter& writer) {
                for (std::size_t index = 0; index < count; ++index) {
                    Piece piece;
                    {
                        std::unique_lock lock(mutex);
                        pieceDone.wait(lock, [&] { return pieces[index].done; });
                        piece = std::move(pieces[index]);
                    }
                    if (piece.failure || piece.unexpected) {
                        failure = piece.failure;
                        unexpected = piece.unexpected;
                        return; // the staged file goes when it is not put in place
                    }
                    writer.Append(piece.bytes);
                }
            },
            Durability::NoFlush);
    } catch (const FileError& error) {
        stopWorkers();
        fail(target, error.what());
    } catch (...) {
        stopWorkers();
        throw;
    }
    stopWorkers();
    if (unexpected) {
        std::rethrow_exception(unexpected);
    }
    if (failure) {
        throw GenerationError(*failure);
    }
    putInPlace(file, target);
}

void WriteMenuFiles(const std::vector<MenuFileJob>& jobs, unsigned threads,
                    const std::function<void(const fs::path&)>& onPlaced) {
    if (threads == 0) {
        // The processors this process may run on: a job pinned to one core builds on one thread.
        threads = ThreadsFor(jobs.size(), 1);
    }
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, jobs.size()));
    if (threads <= 1) {
        writeInOrder(jobs, onPlaced);
        return;
    }

    // Each worker builds a file, writes it aside and renames it into place itself, so that the
    // renames, which cost the file system more than the writes, run side by side as the writes
    // do. A file is renamed only once every file before it has been written aside: a file that
    // cannot be built or written stops the generation with every file before it in place and
    // nothing of a later one. This thread hears of the files in order.
    //
    // Workers stay within a window ahead of the files this thread has heard of, so that few
    // temporary files and little memory are held at any time: a worker takes one of the window's
    // permits before it takes a job, and each file heard of gives one back.
    const std::size_t window = 4 * static_cast<std::size_t>(threads);
    const auto results = std::make_unique<JobResult[]>(jobs.size());
    std::counting_semaphore<> permits(static_cast<std::ptrdiff_t>(window));
    std::atomic<std::size_t> next{0};
    // How many files from the first on are written aside; kStopped once one could not be.
    constexpr std::uint32_t kStopped = std::numeric_limits<std::uint32_t>::max();
    std::atomic<std::uint32_t> staged{0};
    std::atomic<bool> stopping{false};

    const auto finish = [&](JobResult& result) {
        result.done.store(1, std::memory_order_release);
        result.done.notify_one();
    };
    auto worker = [&] {
        for (;;) {
            permits.acquire();
            if (stopping.load(std::memory_order_acquire)) {
                return;
            }
            const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= jobs.size()) {
                return;
            }
            JobResult& result = results[index];
            runJob(jobs[index], result);
            // Wait for the files before this one to be written aside, then let the next one go.
            for (std::uint32_t before = staged.load(std::memory_order_acquire); before != index;
                 before = staged.load(std::memory_order_acquire)) {
                if (before == kStopped) {
                    result.file = StagedFile(); // a later file after a failure: removed
                    finish(result);
                    return;
                }
                staged.wait(before, std::memory_order_acquire);
            }
            staged.store(result.failure ? kStopped : static_cast<std::uint32_t>(index + 1),
                         std::memory_order_release);
            staged.notify_all();
            if (!result.failure) {
                try {
                    putInPlace(result.file, jobs[index].Target);
                } catch (const GenerationError& error) {
                    result.failure = error.what();
                } catch (...) {
                    result.unexpected = std::current_exception();
                }
            }
            finish(result);
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) {
        workers.emplace_back(worker);
    }

    std::optional<std::string> failure;
    std::exception_ptr unexpected;
    for (std::size_t index = 0; index < jobs.size() && !failure && !unexpected; ++index) {
        JobResult& result = results[index];
        result.done.wait(0, std::memory_order_acquire);
        failure = result.failure;
        unexpected = result.unexpected;
        if (failure || unexpected) {
            // Every worker wakes, sees the stop and ends; those busy end after their job.
            stopping.store(true, std::memory_order_release);
            permits.release(static_cast<std::ptrdiff_t>(threads));
            break;
        }
        if (onPlaced) {
            try {
                onPlaced(jobs[index].Target);
            } catch (...) {
                unexpected = std::current_exception();
                stopping.store(true, std::memory_order_release);
                permits.release(static_cast<std::ptrdiff_t>(threads));
                break;
            }
        }
        permits.release();
    }
    for (std::thread& thread : workers) {
        thread.join();
    }
    if (unexpected) {
        std::rethrow_exception(unexpected);
    }
    if (failure) {
        throw GenerationError(*failure);
    }
}
