#!/usr/bin/env bash
# Installs the Debian packages Brushwick needs, only when one is missing.
# --fuzz adds clang and the libFuzzer runtime for the fuzz targets.
set -euo pipefail

# libqt6svg6 holds the image plugin that reads the icon theme's scalable icons.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins libqt6svg6
  libplist-dev libicu-dev zlib1g-dev
  fonts-material-design-icons-iconfont fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  trash-cli libglib2.0-bin util-linux e2fsprogs xvfb xauth desktop-file-utils
  strace
)
if [ "${1:-}" = "--fuzz" ]; then
  # libclang_rt.fuzzer comes with libclang-rt-dev, which clang only recommends.
  packages+=(clang libclang-rt-dev)
fi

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
