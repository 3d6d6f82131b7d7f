#!/usr/bin/env bash
# Builds the browser version into build-web/site/: the page, the script, the wasm and the
# packed content (the font and content/), ready to be served as static files.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
build=build-web
site="$build/site"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DRUVA_TESTS=OFF -DRUVA_BENCH=OFF \
    -DRUVA_DESKTOP=OFF >/dev/null
emmake cmake --build "$build" -j"$(nproc)" --target ruvalife

rm -rf "$site"
mkdir -p "$site"
cp web/index.html "$build/src/ruvalife.js" "$build/src/ruvalife.wasm" "$site/"
packs=(--preload "$font@/assets/DejaVuSans.ttf")
[ -d content ] && packs+=(--preload "content@/content")
/usr/bin/python3 /usr/share/emscripten/tools/file_packager.py "$site/ruvalife.data" "${packs[@]}" \
    --js-output="$site/ruvalife-data.js" --no-node >/dev/null 2>&1 ||
    { echo "web-build: packing the content failed" >&2; exit 1; }

total=0
for f in "$site"/*; do
    size=$(gzip -9 -c "$f" | wc -c)
    total=$((total + size))
    printf '%-22s %9d bytes, %9d gzipped\n' "$(basename "$f")" "$(stat -c %s "$f")" "$size"
done
printf 'download (gzip): %d bytes\n' "$total"
