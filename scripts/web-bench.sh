#!/usr/bin/env bash
# The browser game's start and per-state frame figures beside trivial pages' in the same run,
# in Debian's headless Chromium (see README "Benchmarks"). Builds the site first unless the
# first argument is --reuse; other arguments go to tests/web/bench.mjs (--runs N, --frames N,
# --no-slow, then the states to count, all five when none is named).
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--reuse" ]; then
    shift
    [ -f build-web/site/index.html ] || { echo "web-bench: no build-web/site to reuse" >&2; exit 1; }
else
    bash scripts/web-build.sh >/dev/null
fi
(cd web/test && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)

# The states' recordings, cut from a walkthrough the desktop build's bot records (the page's
# 768 x 1280 window at one device pixel per CSS pixel is the screen they are played on).
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DRUVA_TESTS=OFF >/dev/null
cmake --build build-release -j"$jobs" --target ruvalife >/dev/null
export RUVA_BENCH_STATES="$PWD/build-web/bench-states"
python3 scripts/bench.py --build build-release --write-states "$RUVA_BENCH_STATES" >/dev/null

# The game's site and the floor page, served by the same server from a copy.
export RUVA_WEB_SITE="$PWD/build-web/bench-site"
rm -rf "$RUVA_WEB_SITE"
cp -r build-web/site "$RUVA_WEB_SITE"
cp bench/floor/web_floor.html "$RUVA_WEB_SITE/"
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
bash scripts/web-serve.sh "$port" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.2
done
RUVA_WEB_URL="http://127.0.0.1:$port/" node tests/web/bench.mjs "$@"
