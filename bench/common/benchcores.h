// The number of processors a benchmark may run on: all of the machine's, or the few that taskset
// leaves it, and the machine's load. Reported beside the figures, since the steps that use threads
// are measured both ways and the machine is shared.
#pragma once

#include <sched.h>

#include <cstdio>

inline double usableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        return 0;
    }
    return CPU_COUNT(&allowed);
}

// The one-minute load average of the machine, beside each figure: others build and test on it.
inline double LoadAverage() {
    double load = 0;
    if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1) {
            load = 0;
        }
        std::fclose(file);
    }
    return load;
}
