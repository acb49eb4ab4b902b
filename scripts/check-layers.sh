#!/usr/bin/env bash
# Fails when a source includes a header of a layer above its own, or when one
# home layout reaches into the other. Layers, lowest first:
#   platform <- engine <- app <- cli
#                          app <- views <- shell;  style <- views
# The engine's root holds what both home layouts share and picks one of them;
# engine/macos and engine/linux each see the root, never each other.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

# The project folders a folder may include from.
declare -A allowed=(
  [platform]="platform"
  [engine]="platform engine engine/macos engine/linux"
  [engine/macos]="platform engine engine/macos"
  [engine/linux]="platform engine engine/linux"
  [app]="platform engine engine/macos engine/linux app"
  [cli]="platform engine engine/macos engine/linux app cli"
  [style]="style"
  [views]="platform engine engine/macos engine/linux app style views"
  [shell]="platform engine engine/macos engine/linux app style views shell"
)

status=0
for folder in "${!allowed[@]}"; do
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [[ -e "$file" ]] || continue
    while IFS= read -r line; do
      target="${line#*\"}"
      target="${target%%\"*}"
      # The folder of the included header: engine/linux/X.h -> engine/linux.
      dir="${target%/*}"
      [[ "$dir" == "$target" ]] && continue # a header beside the source
      case "$dir" in platform|engine|engine/*|app|cli|style|views|shell) ;; *) continue ;; esac
      ok=0
      for permitted in ${allowed[$folder]}; do
        [[ "$dir" == "$permitted" ]] && ok=1 && break
      done
      if ((!ok)); then
        echo "$file: includes $target, which is above or beside its layer" >&2
        status=1
      fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
  done
done
exit $status
