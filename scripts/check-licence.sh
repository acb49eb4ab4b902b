#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked source file (C++, CMake, shell) does not name its
# licence in its first lines, or when the tree does not follow the REUSE
# layout (reuse lint: every file's copyright and licence known, the texts in
# LICENSES/). .reuse/dep5 covers the files that cannot carry a comment.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --licence

# Split, so that reuse does not read this line as the script's own tag.
header="SPDX-License-""Identifier: GPL-3.0-or-later"
missing=()
while IFS= read -r -d '' file; do
  case "$file" in
  *.cpp | *.h | *.sh | *.cmake | CMakeLists.txt | */CMakeLists.txt) ;;
  *)
    # Scripts without an extension: anything tracked that starts with #!.
    [[ -f $file && $(head -c 2 "$file") == '#!' ]] || continue ;;
  esac
  head -n 3 "$file" | grep -qF "$header" || missing+=("$file")
done < <(git ls-files -z)

if [ ${#missing[@]} -gt 0 ]; then
  echo "These sources do not start with a '$header' comment:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
reuse lint
