#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a shipped translation lacks a text of the sources: lupdate is run
# on copies of the .ts files (the tree is left as it is), and every message
# still unfinished, empty or missing a plural form is listed.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=/usr/lib/qt6/bin/lupdate
[[ -x $lupdate ]] || lupdate=$(command -v lupdate)

# The folders lupdate reads are the build's own list.
folders=$(sed -n 's/^set(translated_folders \(.*\))$/\1/p' CMakeLists.txt)
[[ -n $folders ]] || { echo "check-translations: no translated_folders in CMakeLists.txt" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shipped=(translations/brushwick_*.ts)
copies=()
for ts in "${shipped[@]}"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done

# shellcheck disable=SC2086
files=$(find $folders -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) | sort)
# shellcheck disable=SC2086
"$lupdate" -silent -I . -locations none -no-obsolete $files -ts "${copies[@]}"

python3 - "${copies[@]}" <<'EOF'
import sys
import xml.etree.ElementTree as ET

missing = 0
for path in sys.argv[1:]:
    name = path.rsplit('/', 1)[-1]
    for context in ET.parse(path).getroot().iter('context'):
        where = context.findtext('name')
        for message in context.iter('message'):
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'unfinished'
            if kind in ('vanished', 'obsolete'):
                continue
            forms = translation.findall('numerusform') if translation is not None else []
            empty = (not any((f.text or '').strip() for f in forms) if message.get('numerus') == 'yes'
                     else not (translation.text or '').strip() if translation is not None else True)
            if kind == 'unfinished' or empty or any(not (f.text or '').strip() for f in forms):
                missing += 1
                print(f'{name}: {where}: "{message.findtext("source")}" is not translated')
if missing:
    print(f'check-translations: {missing} texts lack a translation; translate them in the files above '
          '(cmake --build build/default --target update_translations brings the new ones in)', file=sys.stderr)
    sys.exit(1)
print('check-translations: every text of the sources is translated in ' +
      ', '.join(p.rsplit('/', 1)[-1] for p in sys.argv[1:]))
EOF
