// How many threads of this process can really run at once: the processors it may run on,
// which a CPU affinity (taskset, a container's limit) can make fewer than the machine has.
#pragma once

#include <cstddef>

namespace eng {

size_t workerCount();

}  // namespace eng
