#!/usr/bin/env bash
# Headless pictures of the shared art for checking by eye (not committed): the character kit
# breathing, and the shared buttons and loading overlay on one sheet.
#
#   tools/art_shots.sh [BUILD_DIR] [OUT_DIR]      (defaults: build, build/art-shots)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$build/art-shots}
assets=$build/runtime-assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cat > "$work/kit.pvs" <<SCRIPT
wait 0.5
shot $out/kit-breathing-1.png
wait 1
shot $out/kit-breathing-2.png
SCRIPT
SDL_AUDIODRIVER=dummy "$build/game/pellavine" --headless --data-dir "$work/data" \
  --view KitDemo.csb --play Breathing --script "$work/kit.pvs"

python3 "$root/tools/contact_sheet.py" "$out/shared-buttons.png" "$assets"/misc/*.png "$assets/black.png"
python3 "$root/tools/contact_sheet.py" "$out/loading-overlay.png" --scale 0.5 "$assets"/Adloading/*.png
echo "art shots: $out"
