#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache mold clang-format-14 pkg-config python3 python3-fonttools
  libboost-dev libboost-log-dev libboost-program-options-dev libboost-filesystem-dev
  libboost-system-dev libboost-date-time-dev libboost-thread-dev
  libfmt-dev nlohmann-json3-dev libmsgsl-dev
  qt6-base-dev librtmidi-dev libfluidsynth-dev fluid-soundfont-gm
  fonts-liberation2 fonts-dejavu-core lilypond-fonts
  libgtest-dev libgmock-dev libbenchmark-dev
  # An independent reader of the metafiles the program writes, for their test.
  emf2svg librsvg2-bin
)
# The fuzzers need clang and its libFuzzer, only when they are asked for.
if [[ "${QS_FUZZ:-0}" == 1 ]]; then packages+=(clang-16 libclang-rt-16-dev); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
