#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with. Safe to run again.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev libjansson-dev libcurl4-openssl-dev libsqlite3-dev libtinyxml2-dev
  libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless
  librsvg2-bin librsvg2-dev sox libsox-fmt-mp3 lame
  # the sounds: voices by Festival's HTS voice, the music written as notes (abcmidi) and played
  # by FluidSynth with the General MIDI soundfont
  festival festvox-us-slt-hts abcmidi fluidsynth fluid-soundfont-gm
  xvfb xauth libgl1-mesa-dri libegl1 libegl-mesa0
  fonts-leckerli-one fonts-lobster fonts-quicksand fonts-sil-andika
)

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
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
