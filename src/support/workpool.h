// The process's one pool of worker threads, through which every part runs its work in parallel.
//
// The budget is the processors this process may run on (its affinity mask, which taskset or a
// container's CPU set may keep far below the machine's); the thread that starts a run is one of
// them, so a run uses at most that many threads and the pool never holds more than one worker
// fewer. Work started from within pool work (a file's lines substituted while the files of a
// generation are built side by side) starts no thread: the thread that meets it runs it, and only
// workers that are idle at that moment join in. Nobody else starts threads of their own.
#pragma once

#include <cstddef>
#include <functional>

// The processors the calling thread may run on (its affinity mask), at least 1.
unsigned UsableProcessors();

// Runs task(index) once for each index in 0..count-1, on up to threads threads at once (0: as
// many as this process may run on; never more), the calling thread being one of them. The first
// exception a task throws stops the run: no task starts after it, those running end, and then the
// exception is rethrown here; later exceptions are dropped. Tasks run in no particular order.
void RunOnPool(std::size_t count, unsigned threads, const std::function<void(std::size_t index)>& task);

// Ordered completion: produce(index) runs for each index in 0..count-1 on up to threads threads at
// once (0: as many as this process may run on), in no particular order, and consume(index) runs
// on the calling thread, for one index after the other from 0 on, each once its produce has
// ended. The calling thread is one of the threads: it produces only while no other does (no worker
// was idle to join), so that what is ready is consumed at once. At most window indices (at least 1) are
// produced and not yet consumed at any time, so what the produced results hold stays bounded; with one thread
// every index is produced and consumed before the next is produced. The first exception from either stops the
// run: nothing is produced or consumed after it, the produce calls running end, and it is rethrown here.
void RunInOrderOnPool(std::size_t count, unsigned threads, std::size_t window,
                      const std::function<void(std::size_t index)>& produce,
                      const std::function<void(std::size_t index)>& consume);

// The most threads that have run pool work at the same time since the process began or since the
// last ResetPeakPoolThreads (a benchmark prints it beside its figures; a test checks the budget).
unsigned PeakPoolThreads();
void ResetPeakPoolThreads();
