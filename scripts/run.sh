#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game (--help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build
exec build/game/pellavine "$@"
