// How many HTTP requests and downloads are on the wire right now, across the whole process: a
// transfer counts from the moment it is handed to a worker until its answer is queued for the
// main thread (or it is dropped). The headless driver lets the network finish before it moves
// the game's clock on, so a scripted run against a local server plays out the same every time.
#pragma once

#include <cstddef>

namespace eng {

size_t transfersInFlight();

}  // namespace eng
