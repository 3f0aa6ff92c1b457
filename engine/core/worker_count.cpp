/*
 * Counts the processors in the affinity mask on Linux, else those the hardware reports.
 */
#include "worker_count.h"

#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace eng {

size_t workerCount() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(CPU_COUNT(&set), 1);
#endif
    // hardware_concurrency may answer 0 when unknown.
    return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace eng
