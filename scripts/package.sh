#!/usr/bin/env bash
# Builds the game in release form and packs it into a Debian package in build-package/
# (ruvalife_VERSION_ARCH.deb): the program, its content, font, icons, menu entry and metainfo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build-package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DRUVA_TESTS=OFF -DRUVA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
ls "$build"/*.deb
