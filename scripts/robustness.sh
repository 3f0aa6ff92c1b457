#!/usr/bin/env bash
# The hostile player and the hostile input, in their short CI form (after scripts/test.sh has
# built build/ and build-asan/): every fuzz target for a fixed time, a fixed-seed monkey
# campaign under the sanitizer build from the launch and every screen in every host mode, and
# a kill campaign. The long forms, one command each:
#   scripts/fuzz.sh 3600
#   tools/monkey.py --seeds 1-170 --events 250     (about 1,000,000 events)
#   tools/kill_campaign.py --kills 1000
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_AUDIODRIVER=dummy
jobs=$(nproc)

echo "== fuzz =="
scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
echo "== monkey =="
/usr/bin/python3 tools/monkey.py --binary build-asan/game/pellavine --seeds 1 --events 200 --jobs "$jobs" --shrink-seconds 30
echo "== kill campaign =="
/usr/bin/python3 tools/kill_campaign.py --binary build/game/pellavine --kills 60 --jobs "$jobs"
