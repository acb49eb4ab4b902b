#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Brushwick and launches the window.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found; to run Brushwick anyway use: xvfb-run -a ./scripts/run.sh (or QT_QPA_PLATFORM=offscreen ./scripts/run.sh)" >&2
  exit 1
fi
bash scripts/build.sh default
exec ./build/default/brushwick "$@"
