// Work over a range of indices shared out among several threads, in phases that each end
// everywhere before the next begins.
#pragma once

#include <cstddef>
#include <functional>
#include <span>

// Does the work for the indices begin..end-1 of one phase.
using RangeWork = std::function<void(std::size_t begin, std::size_t end)>;

// The threads worth starting for count items when each thread should have at least
// minimumPerThread of them: 1 for small counts, at most the processors this process may use
// and at most limit.
unsigned ThreadsFor(std::size_t count, std::size_t minimumPerThread, unsigned limit = 8);

// Runs every phase over 0..count-1 on up to threads threads of the process's pool (the calling
// thread is one of them; never more than the process may run on; inline when called from within
// pool work and no worker is idle), each taking pieces of the range until none is left; a phase
// starts only when the one before has ended on every thread. The first exception skips the later
// phases and is rethrown when every thread has stopped; pieces of its phase that others had taken
// may still have run.
void RunPhasesInParallel(std::size_t count, unsigned threads, std::span<const RangeWork> phases);
