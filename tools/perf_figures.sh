#!/usr/bin/env bash
# The README's performance figures: two builds of the game (before and after a change) measured
# alternately in one run, on all cores and on two (taskset -c 0,1) — the e2e flow in a window
# under Xvfb and headless with --draw, ten launches for the first frame beside ten of a bare SDL
# GL window (the floor), the main menu left alone for 20 s in a window (the CPU an idle child
# costs), and the sprite benchmark at 500 sprites — then printed as Markdown tables.
#
#   tools/perf_figures.sh BEFORE_BUILD AFTER_BUILD [OUT_DIR]
#   PERF_FLOW=SCRIPT tools/perf_figures.sh …     another flow (one both builds can play), with
#                                                the arguments of its first line ("#! ...")
#
# A build is a folder holding game/pellavine, bench/sprites_bench and runtime-assets/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
before=$(cd "$1" && pwd) after=$(cd "$2" && pwd) out=${3:-$(mktemp -d)}
flow=${PERF_FLOW:-$root/tests/scripts/e2e_launch_to_level1_and_back.pvs}
# The flow's own arguments, from its first line ("#! --host-mode normal"), as its test runs it.
read -r -a flow_args <<< "$(sed -n '1s/^#! *//p' "$flow")"
mkdir -p "$out"
echo "wait 1" > "$out/short.pvs"
echo "wait 20" > "$out/menu-idle.pvs"
export SDL_AUDIODRIVER=dummy

# game VARIANT CPUS window|headless ARGS...: that build's game on those CPUs, in a fresh data folder
game() {
  local build=$before data
  [ "$1" = after ] && build=$after
  local pin=() launch=()
  [ "$2" != all ] && pin=(taskset -c "$2")
  [ "$3" = window ] && launch=(xvfb-run -a -s "-screen 0 1280x1024x24" env SDL_VIDEODRIVER=x11)
  shift 3
  data=$(mktemp -d)
  "${pin[@]}" "${launch[@]}" "$build/game/pellavine" --assets "$build/runtime-assets" --data-dir "$data" "$@" \
    > /dev/null 2>&1 || true
  rm -rf "$data"
}

# floor VARIANT CPUS: the first present of a bare SDL GL window of that build (bench/bare_window)
floor() {
  local build=$before pin=()
  [ "$1" = after ] && build=$after
  [ "$2" != all ] && pin=(taskset -c "$2")
  [ -x "$build/bench/bare_window" ] || return 0
  "${pin[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" env SDL_VIDEODRIVER=x11 "$build/bench/bare_window" 2>/dev/null || true
}

for cpus in all 0,1; do
  tag=${cpus/,/-}
  uptime > "$out/load-$tag.txt"
  for v in before after; do
    game $v $cpus window "${flow_args[@]}" --frame 640x960 --script "$flow" --stats "$out/win-$tag-$v.json"
  done
  for v in before after; do
    game $v $cpus window --host-mode no-ads --frame 640x960 --start MainMenu --script "$out/menu-idle.pvs" \
      --stats "$out/menu-$tag-$v.json"
  done
  for v in before after; do
    game $v $cpus headless --headless --draw "${flow_args[@]}" --script "$flow" --stats "$out/draw-$tag-$v.json"
  done
  for i in $(seq 10); do
    for v in before after; do
      game $v $cpus window --frame 640x960 --script "$out/short.pvs" --stats "$out/first-$tag-$v-$i.json"
      floor $v $cpus > "$out/floor-$tag-$v-$i.txt"
    done
  done
  for v in before after; do
    build=$before; [ $v = after ] && build=$after
    pin=(); [ "$cpus" != all ] && pin=(taskset -c "$cpus")
    "${pin[@]}" "$build/bench/sprites_bench" --benchmark_filter='EngineAgainstRaw/500' --benchmark_min_time=3 \
      > "$out/bench-$tag-$v.txt" 2>&1 || true
  done
done
python3 "$root/tools/perf_table.py" "$out"
