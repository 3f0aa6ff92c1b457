/*
 * Each key looks its value up in the one shared settings table on every call and keeps no copy of
 * its own.
 */
#include "base/stored_settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/settings.h"

namespace stored {
namespace {
eng::UserDefault* table() { return eng::UserDefault::getInstance(); }
}  // namespace

bool BoolKey::get() const { return table()->getBoolForKey(name, fallback); }
void BoolKey::set(bool value) const { table()->setBoolForKey(name, value); }

int IntKey::get() const {
    int value = table()->getIntegerForKey(name, fallback);
    if (value >= low && value <= high) return value;
    // Only the answer is bounded, the table is left alone: with bounds 0 to 10, a stored 14 reads
    // as 10 and warns on each read until set replaces it.
    int bounded = std::clamp(value, low, high);
    eng::log::warn("settings", "\"%s\" holds %d, outside %d to %d: read as %d", name, value, low, high, bounded);
    return bounded;
}
void IntKey::set(int value) const { table()->setIntegerForKey(name, value); }

std::string StringKey::get() const { return table()->getStringForKey(name, fallback); }
void StringKey::set(const std::string& value) const { table()->setStringForKey(name, value); }

}  // namespace stored
