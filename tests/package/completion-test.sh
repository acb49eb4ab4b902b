#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the bash completion of brushwick-cli against the brushwick-cli on
# PATH, in a home of its own: completion-test.sh COMPLETION-FILE
set -uo pipefail
completion=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The machine's own launchers stay out: only the entries below are offered.
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
       XDG_STATE_HOME=$home/.local/state XDG_CACHE_HOME=$home/.cache XDG_DATA_DIRS=$home/system-share
mkdir -p "$XDG_DATA_HOME/applications" "$XDG_DATA_DIRS"
entry() {
  # A program of its own: launchers of one program are one app.
  printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s\n' "$2" "$1" > "$XDG_DATA_HOME/applications/$1.desktop"
}
entry org.example.ZebraNotes "Zebra Notes"
entry org.example.Zeppelin "Zeppelin"
brushwick-cli exclusions add "/tmp/keep me" >/dev/null
brushwick-cli exclusions add node_modules >/dev/null

# Each case: the words typed (the last one is being completed) | what is offered, sorted, joined by ",".
cases=(
  "brushwick-cli sc|scan"
  "brushwick-cli |apps,exclusions,leftovers,scan,stats,trash,undo,uninstall,watch"
  "brushwick-cli --|--help,--layout,--version"
  "brushwick-cli --layout |automatic,linux,macos"
  "brushwick-cli --layout linux s|scan,stats"
  "brushwick-cli --layout=m|macos"
  "brushwick-cli --layout=linux sc|scan"
  "brushwick-cli scan --layout |automatic,linux,macos"
  "brushwick-cli scan --d|--deep,--dry-run"
  "brushwick-cli leftovers --|--csv,--help,--json,--layout"
  "brushwick-cli undo --|--dry-run,--help,--layout,--list,--yes"
  "brushwick-cli uninstall --|--dry-run,--help,--keep-files,--layout,--yes"
  "brushwick-cli --layout linux uninstall Zep|Zeppelin"
  "brushwick-cli apps --search |"
  "brushwick-cli scan Ze|Zebra Notes,Zeppelin"
  "brushwick-cli scan Zeb|Zebra Notes"
  "brushwick-cli scan org.example.Zep|org.example.Zeppelin"
  "brushwick-cli --layout linux scan Zep|Zeppelin"
  "brushwick-cli scan Zeppelin |"
  "brushwick-cli exclusions |add,list,remove"
  "brushwick-cli exclusions remove |/tmp/keep me,node_modules"
  "brushwick-cli exclusions remove no|node_modules"
)
passed=0 failed=0
for case in "${cases[@]}"; do
  typed=${case%%|*}
  expected=${case#*|}
  read -r -a words <<<"$typed"
  [[ $typed == *" " ]] && words+=("")
  got=$(bash "$here/complete.sh" "$completion" "${words[@]}" | LC_ALL=C sort | paste -sd, -)
  if [ "$got" = "$expected" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: '$typed' offered '$got', expected '$expected'"
  fi
done
echo "completion: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
