// Putting the files of one generation in place: each file atomically, all of them in the order of
// the generation, their contents built on several threads.
#include "menufilewriter.h"

#include "atomicfile.h"
#include "errors.h"
#include "generationerror.h"
#include "parallelphases.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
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
    bool done = false;
    StagedFile file; // holds nothing when failed, not yet written or already in place
    std::optional<std::string> failure;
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

    // Workers take the next job, but stay within a window ahead of the files already in place,
    // so that few temporary files and little memory are held at any time. Each side is woken only
    // when there is something for it: the caller when a result is in, a worker when the window
    // has moved.
    const std::size_t window = 4 * static_cast<std::size_t>(threads);
    std::vector<JobResult> results(jobs.size());
    std::mutex mutex;
    std::condition_variable resultReady;
    std::condition_variable windowMoved;
    std::size_t next = 0;
    std::size_t placed = 0;
    std::size_t waitingWorkers = 0;
    bool stopping = false;

    auto worker = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            while (!stopping && next < jobs.size() && next >= placed + window) {
                ++waitingWorkers;
                windowMoved.wait(lock);
                --waitingWorkers;
            }
            if (stopping || next >= jobs.size()) {
                return;
            }
            const std::size_t index = next++;
            lock.unlock();
            runJob(jobs[index], results[index]);
            lock.lock();
            results[index].done = true;
            resultReady.notify_one();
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
        {
            std::unique_lock lock(mutex);
            resultReady.wait(lock, [&] { return results[index].done; });
        }
        JobResult& result = results[index];
        if (result.failure) {
            failure = result.failure;
        } else {
            try {
                putInPlace(result.file, jobs[index].Target);
                if (onPlaced) {
                    onPlaced(jobs[index].Target);
                }
            } catch (const GenerationError& error) {
                failure = error.what();
            } catch (...) {
                unexpected = std::current_exception();
            }
        }
        std::lock_guard lock(mutex);
        placed = index + 1;
        stopping = failure.has_value() || unexpected != nullptr;
        if (waitingWorkers > 0 || stopping) {
            windowMoved.notify_all();
        }
    }
    for (std::thread& thread : workers) {
        thread.join();
    }
    // After a failure, the later files that were already written aside go again.
    results.clear();
    if (unexpected) {
        std::rethrow_exception(unexpected);
    }
    if (failure) {
        throw GenerationError(*failure);
    }
}
