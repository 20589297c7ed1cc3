// The number of processors a benchmark may run on: all of the machine's, or the few that taskset
// leaves it. Reported beside the figures, since the steps that use threads are measured both ways.
#pragma once

#include <sched.h>

inline double usableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        return 0;
    }
    return CPU_COUNT(&allowed);
}
