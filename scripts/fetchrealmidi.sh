#!/usr/bin/env bash
# Fetches real MIDI files written by other programs, from the packages of four
# Debian games and tutors, into a cache folder that the tests read: they do
# what no generator of ours thought of. Nothing is installed and no root is
# needed; when the package registry cannot be reached the tests that read them
# skip with a line saying so.
#
# Prints the folder. Usage: bash scripts/fetchrealmidi.sh [folder]
set -uo pipefail

dest="${1:-${QS_REAL_MIDI_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quillstave/realmidi}}"
packages=(simutrans-data pianobooster planetblupi-music-midi freedink-data)

mkdir -p "$dest" || exit 0
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fetch() {
  local package="$1" target="$dest/$1"
  if [[ -f "$target/.complete" ]]; then return 0; fi
  (cd "$work" && apt-get download -qq "$package" >/dev/null 2>&1) || return 1
  local deb
  deb="$(ls "$work"/"${package}"_*.deb 2>/dev/null | head -n 1)"
  [[ -n "$deb" ]] || return 1
  rm -rf "$work/x" "$target" && mkdir -p "$work/x" "$target"
  dpkg-deb -x "$deb" "$work/x" || return 1
  # Files keep their path inside the package, so two of one name stay apart.
  (cd "$work/x" && find . -type f \( -iname '*.mid' -o -iname '*.midi' \) -print0 |
    while IFS= read -r -d '' f; do
      mkdir -p "$target/$(dirname "$f")" && cp "$f" "$target/$f"
    done)
  rm -f "$deb"
  touch "$target/.complete"
}

missing=()
for p in "${packages[@]}"; do
  fetch "$p" || missing+=("$p")
done
if ((${#missing[@]})) && [[ "$(id -u)" -eq 0 ]]; then
  # A fresh machine may not have read the package lists yet.
  apt-get update -qq >/dev/null 2>&1 || true
  retry=("${missing[@]}")
  missing=()
  for p in "${retry[@]}"; do fetch "$p" || missing+=("$p"); done
fi
if ((${#missing[@]})); then
  echo "Real MIDI files: could not fetch ${missing[*]} (no package registry?); their tests skip." >&2
fi
count="$(find "$dest" -type f \( -iname '*.mid' -o -iname '*.midi' \) | wc -l)"
echo "Real MIDI files: $count in $dest" >&2
echo "$dest"
