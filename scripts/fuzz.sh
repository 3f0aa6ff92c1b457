#!/usr/bin/env bash
# Fuzzes what comes from outside: the host's bridge text, the promotion server's two texts,
# particle definitions, scene files, input scripts and pictures, each with libFuzzer under the
# address and undefined-behaviour sanitizers, seeded from the asset tree and the tests.
#
#   scripts/fuzz.sh [SECONDS [TARGET...]]     each target for SECONDS (default 30)
#   FUZZ_RUNS=10000000 FUZZ_WORKERS=scene=8,bridge=2,script=2,particle=2,texture=2 \
#     scripts/fuzz.sh 7200                    the long run: ten million executions a target (or
#                                             two hours), the slower targets on several cores
#
# The targets run side by side, each in FUZZ_WORKERS processes (default one) sharing its corpus;
# FUZZ_RUNS is shared among a target's processes.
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
workers_of() {
  local entry
  for entry in ${FUZZ_WORKERS:+${FUZZ_WORKERS//,/ }}; do
    [ "${entry%%=*}" != "$1" ] || { echo "${entry#*=}"; return; }
  done
  echo 1
}

# One process of a target; its log is build-fuzz/TARGET.WORKER.log.
fuzz_worker() {
  local target=$1 worker=$2 runs=() corpus=build-fuzz/corpus/$1
  [ -z "${FUZZ_RUNS:-}" ] || runs=(-runs=$(( (FUZZ_RUNS + $3 - 1) / $3 )))
  build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" "${runs[@]}" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix="build-fuzz/findings/$target/" -print_final_stats=1 \
    "$corpus/found" "$corpus/seeds" > "build-fuzz/$target.$worker.log" 2>&1
}

fuzz_one() {
  local target=$1 workers pids=() failed=0 pid runs took
  workers=$(workers_of "$target")
  rm -f build-fuzz/"$target".*.log
  for worker in $(seq "$workers"); do
    fuzz_worker "$target" "$worker" "$workers" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  runs=$(cat build-fuzz/"$target".*.log | grep -o 'stat::number_of_executed_units: *[0-9]*' | grep -o '[0-9]*$' \
    | awk '{ total += $1 } END { print total }')
  took=$(cat build-fuzz/"$target".*.log | grep -o 'Done [0-9]* runs in [0-9]* second' | grep -o '[0-9]* second' \
    | grep -o '[0-9]*' | sort -n | tail -1)
  if [ "$failed" = 0 ]; then
    echo "fuzz $target: ${runs:-?} executions in ${took:-$seconds} s on $workers core(s), no fault"
  else
    echo "fuzz $target: FAULT (input in build-fuzz/findings/$target/, logs build-fuzz/$target.*.log)"
    cat build-fuzz/"$target".*.log | grep -E 'ERROR|SUMMARY|runtime error' | head -5
    return 1
  fi
}

for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus/seeds" "$corpus/found" "build-fuzz/findings/$target"
  for seed in $(seeds_of "$target"); do
    if [ -d "$seed" ]; then cp "$seed"/* "$corpus/seeds/"; else cp "$seed" "$corpus/seeds/$(echo "$seed" | tr / _)"; fi
  done
done

# All side by side; each result is printed when its target ends.
pids=()
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
