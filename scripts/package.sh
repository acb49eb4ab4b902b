#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build/package/brushwick_<version>-<build>_<arch>.deb
# from a release build of its own in build/package (build/default is left alone).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build/package
# dpkg-shlibdeps expects the package's tree at debian/<package> beside debian/control.
work=$build/deb
stage=$work/debian/brushwick

bash scripts/install-deps.sh --package

# The default preset's compiler settings, so that ccache serves the objects a
# development build already made; the linker gets Debian's hardening flags.
configure=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
           "-DCMAKE_EXE_LINKER_FLAGS=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)"
           -DBRUSHWICK_TESTS=OFF -DBRUSHWICK_BENCH=OFF -DBRUSHWICK_UPDATE_CHECK=OFF)
# As the presets: ccache serves what the default build compiled.
configure+=(-DCMAKE_CXX_COMPILER_LAUNCHER="$PWD/scripts/ccache-compile" -DBRUSHWICK_PCH=OFF -DBRUSHWICK_TOOLS=OFF)
cmake -S . -B "$build" "${configure[@]}" >/dev/null
nice cmake --build "$build" --target brushwick brushwick-cli brushwick-watch -- -j2

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
buildNumber=$(sed -n 's/^BRUSHWICK_BUILD:STRING=//p' "$build/CMakeCache.txt")
website=$(sed -n 's/^BRUSHWICK_WEBSITE:STRING=//p' "$build/CMakeCache.txt")
domain=${website#*://}; domain=${domain%%/*}
releaseDate=$(sed -n 's/^set(BRUSHWICK_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
debVersion=$version-$buildNumber
doc=$stage/usr/share/doc/brushwick

rm -rf "$work"
DESTDIR=$stage cmake --install "$build" >/dev/null
# As dh_strip does: no debugging symbols, no compiler notes.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$stage"/usr/bin/*
# Debian keeps manual pages compressed, and every file owned by root.
gzip -9n "$stage"/usr/share/man/man1/*.1
mkdir -p "$doc"
sed "s|@HOMEPAGE@|$website/brushwick/|" packaging/debian/copyright > "$doc/copyright"
# The Linux layout reads dpkg's file lists itself, by design.
install -D -m 644 packaging/debian/lintian-overrides "$stage/usr/share/lintian/overrides/brushwick"
{
  echo "brushwick ($debVersion) unstable; urgency=medium"
  echo
  echo "  * Brushwick $version, build $buildNumber."
  echo
  echo " -- Brushwick <packages@$domain>  $(date -R -u -d "$releaseDate 12:00")"
} | gzip -9n > "$doc/changelog.Debian.gz"
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
chmod 755 "$stage"/usr/bin/*

# The libraries the programs link come from dpkg-shlibdeps, which reads
# debian/control from the folder it runs in; the plugins Qt loads at run time
# (X11 and Wayland window systems, SVG and image formats, the SQLite driver
# that reads the rpm and dnf databases) are named here.
mkdir -p "$stage/DEBIAN"
printf 'Source: brushwick\n\nPackage: brushwick\nArchitecture: any\n' > "$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O debian/brushwick/usr/bin/brushwick debian/brushwick/usr/bin/brushwick-cli \
                                       debian/brushwick/usr/bin/brushwick-watch |
          sed -n 's/^shlibs:Depends=//p')
depends="$depends, qt6-qpa-plugins, qt6-wayland, libqt6svg6, qt6-image-formats-plugins, libqt6sql6-sqlite"

sed -e "s/@VERSION@/$debVersion/" -e "s/@ARCH@/$arch/" -e "s/@DEPENDS@/$depends/" \
    -e "s|@HOMEPAGE@|$website/brushwick/|" -e "s/@DOMAIN@/$domain/" \
    -e "s/@SIZE@/$(du -sk --exclude=DEBIAN "$stage" | cut -f1)/" \
    packaging/debian/control.in > "$stage/DEBIAN/control"
(cd "$stage" && find usr -type f | sort | xargs md5sum) > "$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

deb=$build/brushwick_${debVersion}_$arch.deb
rm -f "$build"/brushwick_*.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
