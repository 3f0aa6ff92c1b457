#!/usr/bin/env bash
# Builds the game and its assets (no tests, no benchmarks) and starts it in a window. Extra
# arguments go to the game (--help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
if [ ! -f build/CMakeCache.txt ]; then
  # A first build leaves the tests and benchmarks out; scripts/test.sh turns them on.
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLAVINE_TESTS=OFF -DPELLAVINE_BENCH=OFF > /dev/null
fi
cmake --build build --target pellavine
exec build/game/pellavine "$@"
