#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks scripts/check-layers.sh on small trees of its own: layers-test.sh CHECK-LAYERS
set -uo pipefail
check=$(readlink -f "$1")

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# Each case: the source file | the header it includes | whether the check lets it pass.
cases=(
  "app/Model.cpp|engine/HomeLayout.h|pass"
  "app/Model.cpp|engine/linux/LinuxRoots.h|fail"
  "cli/Commands.cpp|engine/macos/BundleReader.h|fail"
  "views/Row.cpp|engine/linux/sub/Deep.h|fail"
  "shell/Shell.cpp|views/Row.h|pass"
  "views/Row.cpp|shell/Shell.h|fail"
  "engine/HomeLayout.cpp|engine/linux/LinuxRoots.h|pass"
  "engine/linux/Catalogue.cpp|engine/macos/BundleReader.h|fail"
  "engine/linux/Catalogue.cpp|engine/AppInfo.h|pass"
  # A subfolder no rule lists takes the rules of the folder it lies in.
  "engine/linux/sub/Deep.cpp|app/Model.h|fail"
  "engine/linux/sub/Deep.cpp|engine/linux/Catalogue.h|pass"
  "engine/linux/sub/Deep.cpp|engine/macos/BundleReader.h|fail"
  "views/panels/deep/Panel.cpp|shell/Shell.h|fail"
  "views/panels/deep/Panel.cpp|views/Row.h|pass"
  "platform/deep/er/Io.h|engine/Locations.h|fail"
  "app/Model.cpp|tests/support/TestHome.h|pass"
)

failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file header expected <<<"$entry"
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/$(dirname "$file")"
  printf '#include "%s"\n' "$header" >"$tree/$file"
  if bash "$check" "$tree" 2>/dev/null; then got=pass; else got=fail; fi
  if [[ "$got" != "$expected" ]]; then
    echo "$file including $header: expected $expected, got $got" >&2
    failed=1
  fi
done
exit $failed
