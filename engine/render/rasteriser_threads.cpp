#include "rasteriser_threads.h"

#include <sched.h>

#include <cstdlib>
#include <string>

namespace eng {

int rasteriserThreadsFor(int cores) { return cores <= 1 ? 0 : 2; }

void limitRasteriserThreads() {
    if (std::getenv("LP_NUM_THREADS")) return;
    // The cores this process may run on (taskset narrows them), not those the machine has.
    int cores = 1;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = CPU_COUNT(&allowed);
    setenv("LP_NUM_THREADS", std::to_string(rasteriserThreadsFor(cores)).c_str(), 0);
}

}  // namespace eng
