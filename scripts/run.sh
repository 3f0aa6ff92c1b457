#!/usr/bin/env bash
# Builds the game and its assets (no tests, no benchmarks) and starts it in a window. Extra
# arguments go to the game (--help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
# The options need no build when the game is already built.
for arg in "$@"; do
  case "$arg" in
  --help | -h | --version)
    if [ -x build/game/pellavine ]; then exec build/game/pellavine "$arg"; fi
    echo "run.sh: the game is not built yet; building it first (a few minutes), then it answers $arg" >&2
    ;;
  esac
done
scripts/install-deps.sh play
if [ ! -f build/CMakeCache.txt ]; then
  # A first build leaves the tests and benchmarks out; scripts/test.sh turns them on.
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLAVINE_TESTS=OFF -DPELLAVINE_BENCH=OFF > /dev/null
fi
cmake --build build --target pellavine
exec build/game/pellavine "$@"
