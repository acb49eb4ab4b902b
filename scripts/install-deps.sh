#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Brushwick needs, only when one is missing.
# --fuzz adds clang and the libFuzzer runtime for the fuzz targets; --package
# adds the tools that build and check the Debian package (scripts/package.sh);
# --licence adds reuse, which checks the tree's licence information
# (scripts/check-licence.sh).
set -euo pipefail

# libqt6svg6 holds the image plugin that reads the icon theme's scalable icons;
# rsvg-convert (librsvg2-bin) draws the application icon's fixed sizes.
packages=(
  g++ cmake ninja-build pkg-config
  # scripts/check-format.sh: Debian 12's is version 14, which the tree is formatted with.
  clang-format
  # Every preset compiles through ccache (scripts/ccache-compile).
  ccache
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins libqt6svg6
  # lrelease builds the translations into the programs (lupdate refreshes them);
  # Qt's own translations make its standard dialogs speak the same language;
  # the translation check reads lupdate's files with python3.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n python3
  # A Wayland session's native window: Qt's wayland platform; the tests open
  # the window on a headless weston of their own.
  qt6-wayland weston
  libplist-dev libicu-dev zlib1g-dev
  # Removing a snap: snapd's REST API over its Unix socket.
  libcurl4-openssl-dev
  fonts-material-design-icons-iconfont fonts-dejavu-core
  # A common desktop font that answers for "monospace" when present: the theme must not change with it.
  fonts-noto-mono
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  trash-cli libglib2.0-bin util-linux e2fsprogs xvfb xauth desktop-file-utils
  # What a screen reader reads of the window: the accessibility bus and its Python client.
  at-spi2-core python3-pyatspi
  strace librsvg2-bin appstream man-db groff-base bash-completion
  # Uninstalling a package's app: the tests start a system bus and polkitd when
  # none runs, let the bus start packagekitd, and build their package with dpkg-deb.
  dbus polkitd packagekit packagekit-tools dpkg-dev
  # Uninstalling a Flatpak app goes through libflatpak; the tests build their
  # installations offline with the flatpak program.
  libflatpak-dev flatpak
  # rpm and dnf databases are read with Qt's SQLite driver; the tests make rpm
  # databases with rpmbuild and rpm, and pacman ones with bsdtar and pacman.
  libqt6sql6-sqlite rpm libarchive-tools pacman-package-manager
  # The removal watcher's notices: the tests run dunst on a bus and display of their own.
  dunst
)
for option in "$@"; do
  case "$option" in
  --fuzz)
    # libclang_rt.fuzzer comes with libclang-rt-dev, which clang only recommends.
    packages+=(clang libclang-rt-dev) ;;
  --package)
    packages+=(dpkg-dev lintian) ;;
  --licence)
    packages+=(reuse) ;;
  *)
    echo "install-deps.sh: unknown option '$option' (--fuzz, --package, --licence)" >&2
    exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
