#!/usr/bin/env bash
# Installs the Debian packages the project needs. Safe to run again.
#   scripts/install-deps.sh play   what building the game and its assets and playing it need
#   scripts/install-deps.sh        (or "test") that, and the tools the tests and benchmarks need
set -euo pipefail

PLAY=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev libjansson-dev libcurl4-openssl-dev libsqlite3-dev libtinyxml2-dev
  # the asset build: pictures from SVG; voices by Festival's HTS voice, the music written as
  # notes (abcmidi) and played by FluidSynth with the General MIDI soundfont, levelled by sox
  librsvg2-bin sox libsox-fmt-mp3 lame
  festival festvox-us-slt-hts abcmidi fluidsynth fluid-soundfont-gm
  # drawing without a GPU (Mesa's software GL)
  libgl1-mesa-dri libegl1 libegl-mesa0
  fonts-leckerli-one fonts-lobster fonts-quicksand fonts-sil-andika
)
TEST=(
  libgtest-dev libgmock-dev libbenchmark-dev
  default-jdk-headless             # the host bridge's test through a JVM
  clang libclang-rt-dev            # libFuzzer and its sanitizers for scripts/fuzz.sh
  xvfb xauth                       # the real-window test
  desktop-file-utils appstream     # the install test's validators
)

case "${1:-test}" in
  play) PACKAGES=("${PLAY[@]}") ;;
  test) PACKAGES=("${PLAY[@]}" "${TEST[@]}") ;;
  *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
# apt's own progress shows while the packages download and install.
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
