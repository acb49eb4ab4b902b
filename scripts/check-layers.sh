#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source includes a header of a layer above its own, when one
# home layout reaches into the other, or when a layer above the engine reaches
# into a layout. Layers, lowest first:
#   platform <- engine <- app <- cli
#                          app <- watch
#                          app <- views <- shell;  style <- views
# The engine's root holds what both home layouts share and picks one of them
# (engine/HomeLayout.h answers for the layers above); engine/macos and
# engine/linux each see the root, never each other. A file's layer is its
# folder; a folder not listed below takes the rules of the nearest listed one
# above it.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

# The project folders a folder may include from.
declare -A allowed=(
  [platform]="platform"
  [engine]="platform engine engine/macos engine/linux"
  [engine/macos]="platform engine engine/macos"
  [engine/linux]="platform engine engine/linux"
  [app]="platform engine app"
  [cli]="platform engine app cli"
  [watch]="platform engine app watch"
  [style]="style"
  [views]="platform engine app style views"
  [shell]="platform engine app style views shell"
)

# Sets `layer` to the listed folder whose rules `dir` follows; empty outside
# the layers. (No subshell: it runs once per include.)
layer_of() {
  local dir=$1
  layer=
  while [[ -n "$dir" ]]; do
    if [[ -n "${allowed[$dir]+set}" ]]; then
      layer=$dir
      return 0
    fi
    [[ "$dir" == */* ]] || return 0
    dir="${dir%/*}"
  done
  return 0
}

roots=()
for folder in platform engine app cli watch style views shell; do
  [[ -d "$folder" ]] && roots+=("$folder")
done

status=0
while IFS= read -r -d '' file; do
  file="${file#./}"
  layer_of "${file%/*}"
  own=$layer
  while IFS= read -r line; do
    target="${line#*\"}"
    target="${target%%\"*}"
    # The folder of the included header: engine/linux/X.h -> engine/linux.
    dir="${target%/*}"
    [[ "$dir" == "$target" ]] && continue # a header beside the source
    layer_of "$dir"
    wanted=$layer
    [[ -n "$wanted" ]] || continue # not a layer (Qt, tests/support, ...)
    ok=0
    for permitted in ${allowed[$own]}; do
      [[ "$wanted" == "$permitted" ]] && ok=1 && break
    done
    if ((!ok)); then
      echo "$file: includes $target, which is above or beside its layer ($own)" >&2
      status=1
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "${roots[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit $status
