#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package scripts/package.sh built: lintian, the desktop
# entry, the AppStream data and the manual pages; then, as root, installs it
# with apt-get, runs both programs' command line from /usr/bin, completes a
# command, removes it again and looks for anything of it left in /usr.
#   check-package.sh [PACKAGE.deb]   (default: build/package/brushwick_*.deb)
# The package is never left installed, also when a check fails.
set -uo pipefail
cd "$(dirname "$0")/../.."
here=$PWD/tests/package

deb=${1:-}
if [ -z "$deb" ]; then
  shopt -s nullglob
  debs=(build/package/brushwick_*.deb)
  shopt -u nullglob
  if [ ${#debs[@]} -ne 1 ]; then
    echo "check-package.sh: expected one build/package/brushwick_*.deb (run scripts/package.sh first)" >&2
    exit 2
  fi
  deb=${debs[0]}
fi
deb=$(readlink -f "$deb")

work=$(mktemp -d)
installed=""
cleanup() {
  if [ -n "$installed" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 remove -y -qq brushwick >/dev/null 2>&1 ||
      echo "check-package.sh: could not remove the brushwick package; remove it by hand" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

passed=0 failed=0
check() { # check NAME COMMAND...: runs it, output to a log shown on failure
  local name=$1 log=$work/log
  shift
  if "$@" >"$log" 2>&1; then
    passed=$((passed + 1))
    echo "ok: $name"
  else
    failed=$((failed + 1))
    echo "FAILED: $name"
    sed 's/^/    /' "$log"
  fi
}

# --- The package's contents.
tree=$work/tree
dpkg-deb -x "$deb" "$tree"
version=$(dpkg-deb -f "$deb" Version)
check "lintian reports no errors" lintian --fail-on error --no-tag-display-limit "$deb"
depends_on() { # depends_on PACKAGE: named in the package's Depends
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  grep -Eq "(^|, )$1( |,|$)" <<<"$depends"
}
# On a Wayland session the window opens natively, not through XWayland.
check "Depends names qt6-wayland" depends_on qt6-wayland
licensed() { # a machine-readable copyright file: the GPL for the program
  local copyright=$tree/usr/share/doc/brushwick/copyright
  head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
    grep -A2 -x 'Files: \*' "$copyright" | grep -qx 'License: GPL-3+' &&
    grep -q '/usr/share/common-licenses/GPL-3' "$copyright"
}
check "the copyright file is machine-readable and names GPL-3+" licensed
check "desktop-file-validate passes" desktop-file-validate "$tree"/usr/share/applications/app.brushwick.Brushwick.desktop
check "appstreamcli validate --no-net passes" \
  appstreamcli validate --no-net "$tree"/usr/share/metainfo/app.brushwick.Brushwick.metainfo.xml
renders() { # renders PAGE NAME: man -l prints the page, without warnings
  local out
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>"$work/man-warnings") || return 1
  cat "$work/man-warnings"
  [ ! -s "$work/man-warnings" ] && grep -q "^NAME" <<<"$out" && grep -q "$2" <<<"$out"
}
check "man -l renders brushwick-cli(1)" renders "$tree"/usr/share/man/man1/brushwick-cli.1.gz "brushwick-cli  *- "
check "man -l renders brushwick(1)" renders "$tree"/usr/share/man/man1/brushwick.1.gz "brushwick  *- "
check "man -l renders brushwick-watch(1)" renders "$tree"/usr/share/man/man1/brushwick-watch.1.gz "brushwick-watch  *- "

# --- Installed.
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing the package needs root"
elif dpkg-query -W -f='${Status}' brushwick 2>/dev/null | grep -q 'install ok installed'; then
  # Someone's own installation is not ours to remove.
  failed=$((failed + 1))
  echo "FAILED: brushwick is already installed here; remove it before checking the package"
else
  listed=$work/files
  dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | grep -v '/$' > "$listed"
  installed=1
  check "apt-get install -y ./$(basename "$deb")" \
    env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "$deb"

  home=$work/home
  mkdir -p "$home/.local/share/applications"
  run() { env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 "$@"; }
  runs_version() {
    local out
    out=$(run /usr/bin/brushwick-cli --version) || return 1
    echo "$out"
    [[ $out == *"${version%-*}"* ]]
  }
  check "brushwick-cli --version runs from /usr/bin" runs_version
  check "brushwick-watch --help runs from /usr/bin" run /usr/bin/brushwick-watch --help
  lists_apps() { # the package's own desktop entry is among the applications
    local out
    out=$(run /usr/bin/brushwick-cli apps --layout linux) || return 1
    echo "$out"
    grep -q "^Brushwick  *app.brushwick.Brushwick " <<<"$out"
  }
  check "brushwick-cli apps runs from /usr/bin" lists_apps
  completes_scan() {
    local out
    out=$(run bash "$here/complete.sh" /usr/share/bash-completion/completions/brushwick-cli brushwick-cli sc) || return 1
    echo "$out"
    [ "$out" = scan ]
  }
  check "brushwick-cli sc completes to scan" completes_scan
  check "the installed completion passes its cases" \
    run bash "$here/completion-test.sh" /usr/share/bash-completion/completions/brushwick-cli

  check "apt-get remove -y brushwick" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 remove -y -qq brushwick
  installed=""
  left() { # nothing the package held is still there, and dpkg forgot it
    local status=0 file
    while IFS= read -r file; do
      if [ -e "$file" ]; then echo "left behind: $file"; status=1; fi
    done < "$listed"
    if find /usr/bin /usr/share \( -name 'app.brushwick.Brushwick*' -o -name 'brushwick*' \) | grep .; then
      status=1
    fi
    if dpkg-query -W -f='${Status}\n' brushwick 2>/dev/null | grep -q 'install ok installed'; then
      echo "dpkg still lists brushwick as installed"; status=1
    fi
    return $status
  }
  check "nothing of the package is left in /usr" left
fi

echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
