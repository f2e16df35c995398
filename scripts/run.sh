#!/usr/bin/env bash
# Sets up, builds and starts the program from the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release
exec build/release/bin/quillstave "$@"
