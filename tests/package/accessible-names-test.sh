#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the window on a virtual display with its own session bus and
# accessibility bus, in a Linux home of its own, and reads what a screen
# reader would: every search field and list has a name.
#   accessible-names-test.sh BRUSHWICK
# Exits 77 (skipped) when the accessibility tools are missing.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher

# Inside the session (the script runs itself there): the accessibility bus,
# the window, the walk; each process started here is stopped here.
if [ "${1:-}" = --inside ]; then
  # The accessibility tools read their settings from the system's data folders.
  XDG_DATA_DIRS=/usr/local/share:/usr/share "$launcher" --launch-immediately &
  bus=$!
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$2" >"$HOME/window.log" 2>&1 &
  window=$!
  XDG_DATA_DIRS=/usr/local/share:/usr/share /usr/bin/python3 "$here/accessible-names.py"
  status=$?
  kill "$window" "$bus" 2>/dev/null
  wait "$window" "$bus" 2>/dev/null
  [ $status -eq 0 ] || cat "$HOME/window.log"
  exit $status
fi

program=$(readlink -f "$1")
for tool in xvfb-run dbus-run-session "$launcher"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (Debian xvfb, dbus, at-spi2-core)"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is missing (Debian python3-pyatspi)"; exit 77; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
       XDG_STATE_HOME=$home/.local/state XDG_CACHE_HOME=$home/.cache XDG_DATA_DIRS=$home/system-share
mkdir -p "$XDG_DATA_HOME/applications" "$XDG_DATA_DIRS" "$XDG_CONFIG_HOME/quill" "$XDG_CONFIG_HOME/Brushwick"
printf '[Desktop Entry]\nType=Application\nName=Quill\nExec=quill\n' > "$XDG_DATA_HOME/applications/quill.desktop"
printf '[General]\nhasLaunched=true\nBrushwickLayout=linux\n' > "$XDG_CONFIG_HOME/Brushwick/Brushwick.conf"

xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- bash "$here/accessible-names-test.sh" --inside "$program"
