#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked .cpp or .h differs from what clang-format makes of it
# with the tree's .clang-format, and lists those files. The style was set
# with clang-format 14; another version may format a few constructs
# differently, so CI installs Debian 12's.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "check-format.sh: clang-format is missing (scripts/install-deps.sh installs it)" >&2
  exit 2
fi

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
# One run over all files; each difference is reported as FILE:LINE:COL: error: ...
report="$(clang-format --dry-run --Werror "${files[@]}" 2>&1)" && exit_code=0 || exit_code=$?
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$report" | sort -u)
if [ "$exit_code" -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
  echo "$report" >&2
  exit 2
fi

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "These files are not formatted as .clang-format says:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "See the difference with: clang-format FILE | diff -u FILE -" >&2
  echo "Format them with:        clang-format -i FILE..." >&2
  exit 1
fi
echo "check-format.sh: ${#files[@]} files formatted as .clang-format says"
