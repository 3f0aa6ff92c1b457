/*
 * Keeps one atomic on/off flag for the whole process, readable and writable from several threads.
 */
#include "engine/platform/device.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<bool> accelerometerEnabled{false};
}

void Device::setAccelerometerEnabled(bool enabled) { accelerometerEnabled = enabled; }

bool Device::isAccelerometerEnabled() { return accelerometerEnabled; }

}  // namespace eng
