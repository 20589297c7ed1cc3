// The most threads a process ran at once, read from its /proc status ("Threads:") by a thread of
// its own every 100 microseconds while a step runs. Kept apart from any pool's own count: it sees
// every thread, whoever started it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

// The "Threads:" figure of a /proc/.../status file, or 0 when it cannot be read (the process has
// gone).
inline int ThreadsInStatus(const std::string& statusPath) {
    char text[4096];
    const int file = ::open(statusPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return 0;
    }
    const ssize_t count = ::read(file, text, sizeof text - 1);
    ::close(file);
    if (count <= 0) {
        return 0;
    }
    text[count] = '\0';
    const char* line = std::strstr(text, "\nThreads:");
    return line == nullptr ? 0 : std::atoi(line + std::strlen("\nThreads:"));
}

class ThreadPeakSampler {
public:
    // Samples the process whose status file this is; "/proc/self/status" for this process, in
    // which case the sampler's own thread is not counted.
    explicit ThreadPeakSampler(std::string statusPath = "/proc/self/status")
        : m_statusPath(std::move(statusPath))
        , m_ownThread(m_statusPath == "/proc/self/status" ? 1 : 0)
        , m_sampler([this] {
            while (!m_stop.load(std::memory_order_relaxed)) {
                m_peak = std::max(m_peak, ThreadsInStatus(m_statusPath) - m_ownThread);
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        }) {}
    ~ThreadPeakSampler() { Stop(); }
    ThreadPeakSampler(const ThreadPeakSampler&) = delete;
    ThreadPeakSampler& operator=(const ThreadPeakSampler&) = delete;

    // Ends the sampling (after one last sample) and gives the peak.
    int Stop() {
        if (m_sampler.joinable()) {
            m_stop = true;
            m_sampler.join();
            m_peak = std::max(m_peak, ThreadsInStatus(m_statusPath) - m_ownThread);
        }
        return m_peak;
    }

private:
    std::string m_statusPath;
    int m_ownThread;
    int m_peak = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_sampler;
};
