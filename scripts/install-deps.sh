#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, skipping those already present.
set -euo pipefail
packages=(cmake g++ clang libclang-rt-14-dev clang-format libgtest-dev libgmock-dev googletest
    libbenchmark-dev libglfw3-dev libgles-dev libegl-dev libgl1-mesa-dri libglm-dev libstb-dev
    nlohmann-json3-dev libopenal-dev libasound2-dev fonts-dejavu-core fonttools xvfb xauth emscripten chromium
    desktop-file-utils appstream lintian file brotli zopfli sox terser)
# npm comes with some Node.js builds, and Debian's npm package conflicts with those.
command -v npm >/dev/null 2>&1 || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
