#!/usr/bin/env bash
# Plays the flow scripts that keep shots (the levels, the popup, the more-apps panel) headless
# against an asset tree, so that two trees (the art before a change and after it) can be looked
# at side by side:
#
#   tools/play_shots.sh [BUILD_DIR] [ASSET_DIR] [OUT_DIR]
#       (defaults: build, BUILD_DIR/runtime-assets, BUILD_DIR/play-shots)
#   tools/play_shots.sh build old-assets old-shots && tools/play_shots.sh build '' new-shots
#   python3 tools/contact_sheet.py --cols 2 --scale 0.4 sheet.png old-shots/X.png new-shots/X.png
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
assets=${2:-$build/runtime-assets}
out=${3:-$build/play-shots}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

for script in "$root"/tests/scripts/*.pvs "$root"/tests/scripts/promo/*.pvs "$root"/tools/shots/*.pvs; do
  [ -f "$script" ] && grep -q '^shot ' "$script" || continue
  name=$(basename "$script" .pvs)
  run=("$build/game/pellavine" --headless --assets "$assets" --data-dir "$work/$name"
       --shots-dir "$out" --script "$script")
  if head -1 "$script" | grep -q '@PROMO_SERVER@'; then   # against the local promotion server
    run=(python3 "$root/tools/promo_server.py" --pictures "$assets/promoserver" --run "${run[@]}"
         --promo-server @PROMO_SERVER@)
  fi
  if ! SDL_AUDIODRIVER=dummy "${run[@]}" >"$work/$name.log" 2>&1; then
    echo "play shots: $name stopped early:" >&2
    tail -3 "$work/$name.log" >&2
  fi
done
echo "play shots: $out"
