#!/usr/bin/env bash
# Builds the game in release form and packs it into a Debian package in build-package/
# (ruvalife_VERSION_ARCH.deb): the program, its content, font, icons, menu entry and metainfo.
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build-package
# At -O2, as Debian builds its packages (dpkg-buildflags); the hardening flags come with every
# optimised build (the top CMakeLists.txt).
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DRUVA_TESTS=OFF -DRUVA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs"
(cd "$build" && cpack -G DEB)
deb="$(ls "$build"/*.deb)"
lintian -i -I --pedantic --display-experimental --fail-on error,warning "$deb"
echo "$deb"
