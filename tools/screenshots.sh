#!/usr/bin/env bash
# Makes the README's screenshots with the headless game, launched as a child launches it: the
# main menu once its intro has settled into its loops, then the level map that its play button
# opens, once the hand has reached its stop.
#
#   tools/screenshots.sh [BUILD_DIR]      (default: build; writes docs/screenshots/*.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=$root/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cat > "$work/shots.pvs" <<SCRIPT
until scene MainMenu within 8
until anim TitleAni within 6
wait 1.2
shot $out/main-menu.png
tap @Play
until scene GamePlaySceneSelection within 2
until anim point0 within 6
wait 1
shot $out/level-map.png
SCRIPT

SDL_AUDIODRIVER=dummy "$build/game/pellavine" --headless --data-dir "$work/data" --script "$work/shots.pvs"
echo "screenshots: $out/main-menu.png $out/level-map.png"
