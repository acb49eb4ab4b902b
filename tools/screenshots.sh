#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the main window for the README: idle, scanning and scanned, in
# the light and the dark appearance, over a generated Linux desktop (desktop
# entries, packages, Flatpak, snap and the XDG folders of a few applications)
# and over the macOS sample home, each made fresh in a temporary folder, under
# a virtual display (Xvfb). Writes docs/screenshots/
# {light,dark}-linux-{idle,scanning,scanned}.png and {light,dark}-{idle,scanning,scanned}.png,
# in English, and the Linux ones in German too: {light,dark}-linux-de-*.png.
#   tools/screenshots.sh [OUTDIR]
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$source_dir/build/default
out_dir=$(realpath -m "${1:-$source_dir/docs/screenshots}")

for tool in xvfb-run; do
    if ! command -v "$tool" >/dev/null; then
        echo "screenshots: $tool is missing (Debian package xvfb)" >&2
        exit 1
    fi
done
cd "$source_dir"
if [[ ! -f $build_dir/build.ninja ]]; then
    cmake --preset default >&2
fi
cmake --build --preset default --target window-screenshots make-sample-home >&2

work=$(mktemp -d "${TMPDIR:-/tmp}/brushwick-screenshots-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$out_dir"
# The README's pictures are English whatever the desktop speaks; the German
# ones show the longer words, and German numbers.
export LANGUAGE=en LC_ALL=C.UTF-8
for language in en de; do
    for appearance in light dark; do
        # The generated desktop's home is the only one the window sees.
        root=$work/linux-$language-$appearance
        mkdir "$root"
        locale=C.UTF-8
        [[ $language == en ]] || locale=${language}_${language^^}.UTF-8
        LANGUAGE=$language LC_ALL=$locale HOME=$root/home XDG_CONFIG_HOME=$root/home/.config \
            XDG_DATA_HOME=$root/home/.local/share XDG_CACHE_HOME=$root/home/.cache \
            XDG_STATE_HOME=$root/home/.local/state \
            xvfb-run -a -s "-screen 0 1280x800x24" "$build_dir/window-screenshots" "$out_dir" "$appearance" --linux "$root"
    done
done
for appearance in light dark; do
    # A fresh home each time, so both sets show the same totals.
    home=$work/$appearance
    # A larger tree makes the scan last long enough to be caught part-way.
    "$build_dir/make-sample-home" "$home" --size 20000 >/dev/null
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
        xvfb-run -a -s "-screen 0 1280x800x24" "$build_dir/window-screenshots" "$out_dir" "$appearance"
done
