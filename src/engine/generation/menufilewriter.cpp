// Putting the files of one generation in place: each file atomically, all of them in the order of
// the generation, their contents built on several threads.
#include "menufilewriter.h"

#include "errors.h"
#include "generationerror.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::function<bool(const fs::path&)>& writeFault() {
    static std::function<bool(const fs::path&)> fault;
    return fault;
}

[[noreturn]] void fail(const fs::path& target, const std::string& reason) {
    throw GenerationError(FileFailureMessage(target, true, reason));
}

// A file is replaced where it really lies, so a symbolic link to it stays a link.
fs::path resolveTarget(const fs::path& target) {
    std::error_code error;
    if (fs::is_symlink(target, error)) {
        const fs::path resolved = fs::canonical(target, error);
        if (!error) {
            return resolved;
        }
    }
    return target;
}

// A hidden name beside target that no file has yet, with the target's name in it, so that a file
// left over by a crash shows whose it was.
fs::path temporaryName(const fs::path& target) {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = "." + target.filename().string().substr(0, 200) + ".tmp";
    for (int i = 0; i < 8; ++i) {
        name += letters[generator() % (sizeof letters - 1)];
    }
    return target.parent_path() / name;
}

// Writes bytes into a new temporary file beside target and returns its name; on failure nothing
// is left behind. faultKey is the target as the caller named it.
fs::path writeTemporary(const fs::path& target, std::string_view bytes, const fs::path& faultKey) {
    fs::path temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 100 && file == nullptr; ++attempt) {
        temporary = temporaryName(target);
        errno = 0;
        file = std::fopen(temporary.c_str(), "wbx"); // created exclusively: never someone else's file
        if (file == nullptr && errno != EEXIST) {
            fail(faultKey, SystemMessage(errno != 0 ? errno : EIO));
        }
    }
    if (file == nullptr) {
        fail(faultKey, SystemMessage(EEXIST));
    }
    int error = 0;
    if (writeFault() && writeFault()(faultKey)) {
        error = ENOSPC;
    } else if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0) {
        error = errno != 0 ? errno : EIO;
    }
    if (std::fclose(file) != 0 && error == 0) {
        error = errno != 0 ? errno : EIO;
    }
    if (error != 0) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        fail(faultKey, SystemMessage(error));
    }
    // The new file keeps the permissions of the one it replaces (a site's files may be shared).
    std::error_code statusError;
    const fs::file_status old = fs::status(target, statusError);
    if (!statusError && fs::is_regular_file(old)) {
        // Usually they are the same already; a change of mode costs the file system a write.
        const fs::file_status created = fs::status(temporary, statusError);
        if (!statusError && created.permissions() != old.permissions()) {
            fs::permissions(temporary, old.permissions(), statusError);
        }
    }
    return temporary;
}

void putInPlace(const fs::path& temporary, const fs::path& resolved, const fs::path& target) {
    std::error_code error;
    fs::rename(temporary, resolved, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        fail(target, error.message());
    }
}

struct JobResult {
    bool done = false;
    fs::path resolved;
    fs::path temporary; // empty when failed or not yet written
    std::optional<std::string> failure;
};

void runJob(const MenuFileJob& job, JobResult& result) {
    try {
        const std::string bytes = job.Build();
        result.resolved = resolveTarget(job.Target);
        result.temporary = writeTemporary(result.resolved, bytes, job.Target);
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
        putInPlace(result.temporary, result.resolved, job.Target);
        if (onPlaced) {
            onPlaced(job.Target);
        }
    }
}

} // namespace

void SetMenuFileWriteFaultForTesting(std::function<bool(const fs::path& target)> fault) {
    writeFault() = std::move(fault);
}

void WriteMenuFileAtomically(const fs::path& target, std::string_view bytes) {
    const fs::path resolved = resolveTarget(target);
    putInPlace(writeTemporary(resolved, bytes, target), resolved, target);
}

void WriteMenuFiles(const std::vector<MenuFileJob>& jobs, unsigned threads,
                    const std::function<void(const fs::path&)>& onPlaced) {
    if (threads == 0) {
        threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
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
                putInPlace(result.temporary, result.resolved, jobs[index].Target);
                result.temporary.clear();
                if (onPlaced) {
                    onPlaced(jobs[index].Target);
                }
            } catch (const GenerationError& error) {
                failure = error.what();
            } catch (...) {
                unexpected = std::current_exception();
            }
            result.temporary.clear(); // renamed, or removed by the failed rename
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
    for (JobResult& result : results) {
        if (!result.temporary.empty()) {
            std::error_code ignored;
            fs::remove(result.temporary, ignored);
        }
    }
    if (unexpected) {
        std::rethrow_exception(unexpected);
    }
    if (failure) {
        throw GenerationError(*failure);
    }
}
