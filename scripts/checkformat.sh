#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as .clang-format says,
# and names the files that are not.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
if ! command -v "$format" >/dev/null; then
  echo "checkformat: $format is missing; run scripts/setup.sh" >&2
  exit 1
fi

report="$(mktemp)"
trap 'rm -f "$report"' EXIT
git ls-files -z '*.cpp' '*.h' | xargs -0 -r -n 64 -P "$(nproc)" "$format" --dry-run -Werror 2>"$report" || true
mapfile -t unformatted < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error: code should be clang-formatted' "$report" |
  cut -d: -f1 | sort -u)
if ((${#unformatted[@]})); then
  echo "These files are not formatted as .clang-format says:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "Format them with: $format -i ${unformatted[*]}" >&2
  exit 1
fi
if [[ -s "$report" ]]; then
  # clang-format failed for another reason (a file it cannot read, a bad .clang-format).
  cat "$report" >&2
  exit 1
fi
echo "checkformat: every C++ file is formatted"
