#!/usr/bin/env bash
# Builds the browser version into build-web/site/: the page, the script, the wasm, the packed
# content (the font cut to the game's characters and the level the game reads), the web app's manifests and icons and the service worker
# that keeps the build for offline play; every text file also gzip- and brotli-compressed.
# Also writes build-web/ruvalife-web-VERSION.zip, the plain files ready for a static host.
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
build=build-web
site="$build/site"

(cd web/tools && npm ci --no-audit --no-fund --silent)
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DRUVA_TESTS=OFF -DRUVA_BENCH=OFF \
    -DRUVA_DESKTOP=OFF >/dev/null
emmake cmake --build "$build" -j"$jobs" --target ruvalife

# The icons are drawn by a small program of the game's own, built for this machine.
cmake -S . -B "$build/host" -DCMAKE_BUILD_TYPE=Release -DRUVA_TESTS=OFF -DRUVA_BENCH=OFF \
    -DRUVA_DESKTOP=OFF >/dev/null
cmake --build "$build/host" -j"$jobs" --target ruva_icons >/dev/null

rm -rf "$site"
mkdir -p "$site"
cp web/index.html web/sw.js web/*.webmanifest "$build/src/ruvalife.js" "$build/src/ruvalife.wasm" \
    "$site/"
"$build/host/ruva_icons" "$build/icons"
cp packaging/LICENSES.txt "$site/"
# The plain and the maskable (full-bleed) icons at the two sizes launchers and stores ask for.
cp "$build"/icons/icon-{32,192,512}.png "$build"/icons/icon-maskable-{192,512}.png "$site/"
# The install dialog's pictures: three screens of a phone, in each language.
for name in menu level-running dialog; do
    for lang in en ru; do
        cp "docs/screenshots/$name-$lang.png" "$site/screenshot-$name-$lang.png"
    done
done
# The icons count in the download: zopflipng packs them a third tighter, pixel for pixel the
# same (a palette where few colours are used). The screenshots only need zlib's best level.
python3 scripts/png_recompress.py "$site"/screenshot-*.png
printf '%s\n' "$site"/icon-*.png | xargs -P "$jobs" -I{} zopflipng -y {} {} >/dev/null
# The level and the texts go in without the spacing that makes them readable.
mkdir -p "$build/content/world1" "$build/content/texts"
for file in world1/level.json texts/en.json texts/ru.json; do
    python3 -c 'import json, sys; json.dump(json.load(open(sys.argv[1])), open(sys.argv[2], "w"),
        ensure_ascii=False, separators=(",", ":"))' "content/$file" "$build/content/$file"
done
packs=(--preload "$build/assets/DejaVuSans.ttf@/assets/DejaVuSans.ttf"
    --preload "$build/content@/content")
/usr/bin/python3 /usr/share/emscripten/tools/file_packager.py "$site/ruvalife.data" "${packs[@]}" \
    --js-output="$site/ruvalife-data.js" --no-node >/dev/null 2>&1 ||
    { echo "web-build: packing the content failed" >&2; exit 1; }
# The scripts as the linker and the packer write them keep their long local names; shortening
# those (and only those: names the page or the wasm use stay) makes them a sixth smaller.
for js in ruvalife.js ruvalife-data.js; do
    terser "$site/$js" --compress --mangle --output "$site/$js.min"
    mv "$site/$js.min" "$site/$js"
done
# The page learns the sizes its loading bar counts and takes the content's loader in.
python3 scripts/web_page.py "$site"

# The cache of the service worker is named after the version and the files of this build.
version="$(sed -nE 's/^project\(ruvalife VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)"
hash="$(cd "$site" && cat $(ls | LC_ALL=C sort) | sha256sum | cut -c1-12)"
buildId="$version-$hash"
# The install dialog's screenshots are fetched only by it, online: they are not kept.
files="$(cd "$site" && ls | grep -vx 'index.html\|sw.js\|screenshot-.*' | LC_ALL=C sort |
    sed 's/.*/"&"/' | paste -sd, -)"
sed -i "s/@RUVA_BUILD@/$buildId/" "$site/index.html" "$site/sw.js"
sed -i "s|@RUVA_FILES@|[\"./\", $files]|" "$site/sw.js"

zip="$PWD/$build/ruvalife-web-$version.zip"
rm -f "$zip"
(cd "$site" && python3 -m zipfile -c "$zip" $(ls))

# Compressed copies for servers that send them as they are (scripts/web-serve.sh does): gzip
# made with zopfli, which packs a sixth tighter than gzip -9 and any gzip reader unpacks.
for f in "$site"/*.{html,js,wasm,data,webmanifest,txt}; do
    zopfli "$f"
    brotli -q 11 -k "$f"
done

# What a browser fetches, as the server sends it: each file's gzip (or brotli) copy when the
# build made one, else the file itself (the icons, already packed). The install dialog's
# screenshots are no part of playing.
total=0
brotli_total=0
for f in "$site"/*; do
    case "$f" in *.gz | *.br | */screenshot-*) continue ;; esac
    raw=$(stat -c %s "$f")
    gz=$raw
    br=$raw
    [ -f "$f.gz" ] && gz=$(stat -c %s "$f.gz")
    [ -f "$f.br" ] && br=$(stat -c %s "$f.br")
    total=$((total + gz))
    brotli_total=$((brotli_total + br))
    printf '%-24s %9d bytes, %9d gzip, %9d brotli\n' "$(basename "$f")" "$raw" "$gz" "$br"
done
printf 'download (gzip): %d bytes; with brotli: %d bytes\n' "$total" "$brotli_total"
# The wasm's largest parts, by the symbol map the link writes.
python3 scripts/wasm_sizes.py "$build/src/ruvalife.wasm" "$build/src/ruvalife.js.symbols" 12
echo "build $buildId, upload bundle $zip"
