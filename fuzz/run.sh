#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (clang's libFuzzer with the address and
# undefined-behaviour sanitizers) and runs each for SECONDS (default 30) from
# its seed corpus, 2 s at most per input. Fails on any crash, timeout, leak,
# out-of-memory or sanitizer report; the input that did it is kept in
# build/fuzz/artifacts. Prints each target's executions per second.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

bash scripts/install-deps.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

artifacts="$PWD/build/fuzz/artifacts"
mkdir -p "$artifacts"
# New inputs go to a scratch corpus, so the seeds in the tree stay as they are.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

for target in plist_xml plist_binary strings keyfile deb822 rpm_header pacman_desc package_history journal_line removal_findings; do
  mkdir -p "$scratch/$target"
  log="build/fuzz/fuzz_$target.log"
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
  if ! "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=2 -print_final_stats=1 \
      "${dict[@]}" -artifact_prefix="$artifacts/$target-" "$scratch/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$target failed; the input is in $artifacts, the log in $log" >&2
    exit 1
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
  echo "fuzz_$target: $runs inputs in $seconds s, $rate execs/s"
done
