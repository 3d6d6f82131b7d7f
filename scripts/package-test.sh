#!/usr/bin/env bash
# Packs a built tree into a .deb, checks it with lintian (any error or warning fails), unpacks
# it with dpkg -x into a scratch root, runs the installed program from there headless to the
# menu and checks its menu entry and metainfo with Debian's validators.
# Usage: scripts/package-test.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:?usage: package-test.sh BUILD_DIR}" && pwd)"
scratch="$(mktemp -d)"
# On a failure the installed copy's own words are shown.
trap 'status=$?; [ $status -eq 0 ] || tail -n 20 "$scratch"/*.log >&2 2>/dev/null; rm -rf "$scratch"' EXIT
id=io.github.ruvalife

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb="$(ls "$scratch"/out/*.deb)"
dpkg-deb --field "$deb" Depends | grep -q libglfw3 || { echo "no runtime dependencies" >&2; exit 1; }
# As a Debian packager checks it; today it reports nothing, not even an info tag.
lintian -i -I --pedantic --display-experimental --fail-on error,warning "$deb" \
    >"$scratch/lintian.log" 2>&1 || { cat "$scratch/lintian.log" >&2; exit 1; }
root="$scratch/root"
dpkg -x "$deb" "$root"
# The font comes from fonts-dejavu-core, which the package depends on.
font=usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
mkdir -p "$(dirname "$root/$font")"
cp "/$font" "$root/$font"

for file in games/ruvalife share/ruvalife/content/world1/level.json \
    share/ruvalife/content/texts/en.json share/ruvalife/content/texts/ru.json \
    share/ruvalife/assets/DejaVuSans.ttf share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/doc/ruvalife/LICENSES.txt \
    share/doc/ruvalife/copyright share/doc/ruvalife/changelog.gz share/man/man6/ruvalife.6.gz; do
    [ -f "$root/usr/$file" ] || { echo "the package lacks /usr/$file" >&2; exit 1; }
done
if [ -n "$(find "$root" -name '*.md')" ]; then
    echo "the package holds developers' documents" >&2
    exit 1
fi
# The man page and --help are made from one table: every option of the one is in the other.
help_options="$("$root/usr/games/ruvalife" --help | grep -o -- '--[a-z-]*' | sort -u)"
man_options="$(zcat "$root/usr/share/man/man6/ruvalife.6.gz" | sed 's/\\-/-/g' |
    grep -o -- '--[a-z-]*' | sort -u)"
[ "$help_options" = "$man_options" ] || { echo "the man page and --help differ" >&2; exit 1; }
for size in 16 22 24 32 48 64 128 256 512; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    file "$icon" | grep -q "PNG image data, $size x $size" || { echo "bad icon $icon" >&2; exit 1; }
done

# The installed copy runs from a folder of its own, the source tree out of reach.
cd "$scratch"
"$root/usr/games/ruvalife" --version | grep -qx "ruvalife [0-9.]*"
run() { RUVA_CONTENT= "$root/usr/games/ruvalife" --data-dir "$scratch/data" "$@"; }
run --headless --frames 60 --dump-state "$scratch/state.json"
python3 -c 'import json, sys; assert json.load(open(sys.argv[1]))["scene"]["index"] == 0' \
    "$scratch/state.json"
if [ -n "${DISPLAY:-}" ]; then
    # In a window the installed copy draws the menu with its own font. The GL and sound
    # drivers keep allocations to the end, so a sanitizer build checks leaks headless only.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
    run --frames 30 --screenshot "$scratch/menu.png" >"$scratch/window.log" 2>&1
    file "$scratch/menu.png" | grep -q "PNG image data"
    if grep -i "cannot read the font" "$scratch/window.log"; then exit 1; fi
    # A broken font in the installed copy shows that it reads its own, not the build tree's.
    echo junk >"$root/$font"
    run --frames 2 >"$scratch/window.log" 2>&1 || true
    grep -q "cannot read the font $root/usr/share/ruvalife/assets" "$scratch/window.log"
fi
# Broken texts in the installed copy stop it, naming the file: they are read from its content.
texts="$root/usr/share/ruvalife/content/texts/ru.json"
cp "$texts" "$scratch/ru.json"
echo '{' >"$texts"
if run --headless --frames 1 >"$scratch/broken.log" 2>&1; then
    echo "the installed copy ignored its own texts" >&2
    exit 1
fi
grep -q "$texts" "$scratch/broken.log"
cp "$scratch/ru.json" "$texts"
# A broken level in the installed copy stops it: it reads its own content, not the tree's.
echo '{' >"$root/usr/share/ruvalife/content/world1/level.json"
if run --headless --frames 1 >"$scratch/broken.log" 2>&1; then
    echo "the installed copy ignored its own content" >&2
    exit 1
fi
grep -q "$root/usr/share/ruvalife/content" "$scratch/broken.log"

desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml"
echo "package ok: $(basename "$deb")"
