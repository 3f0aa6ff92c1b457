#!/usr/bin/env bash
# Fuzzes what comes from outside: the host's bridge text, the promotion server's two texts,
# particle definitions, scene files, input scripts and pictures, each with libFuzzer under the
# address and undefined-behaviour sanitizers, seeded from the asset tree and the tests.
#
#   scripts/fuzz.sh [SECONDS [TARGET...]]     each target for SECONDS (default 30)
#   scripts/fuzz.sh 3600                      the long run
#
# The corpus each run finds grows in build-fuzz/corpus/TARGET and is kept for the next run; a
# crash leaves its input in build-fuzz/findings/TARGET/ and the script exits 1. Prints the
# executions each target made.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh > /dev/null

seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(bridge promotion particle scene script texture)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLAVINE_FUZZ=ON \
  > /dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz > build-fuzz/build.log 2>&1 || {
  tail -30 build-fuzz/build.log
  exit 1
}

assets=build-fuzz/runtime-assets
seeds_of() {
  case "$1" in
    bridge) echo fuzz/seeds/bridge ;;
    promotion) echo fuzz/seeds/promotion ;;
    particle) find "$assets" -name '*.plist' ;;
    scene) find "$assets" -name '*.csb' ;;
    script) find tests/scripts tests/engine/automation -name '*.pvs' ;;
    texture) find "$assets" -name '*.png' -size -64k | head -40 ;;
  esac
}

status=0
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  findings=build-fuzz/findings/$target
  mkdir -p "$corpus/seeds" "$corpus/found" "$findings"
  for seed in $(seeds_of "$target"); do
    if [ -d "$seed" ]; then cp "$seed"/* "$corpus/seeds/"; else cp "$seed" "$corpus/seeds/$(echo "$seed" | tr / _)"; fi
  done
  log=build-fuzz/$target.log
  if build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
       -artifact_prefix="$findings/" -print_final_stats=1 "$corpus/found" "$corpus/seeds" > "$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $target: $runs executions in ${seconds} s, no fault"
  else
    echo "fuzz $target: FAULT (input in $findings/, log $log)"
    grep -E 'ERROR|SUMMARY|runtime error' "$log" | head -5
    status=1
  fi
done
exit $status
