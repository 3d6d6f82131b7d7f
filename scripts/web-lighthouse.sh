#!/usr/bin/env bash
# Measures the browser build (scripts/web-build.sh) with Lighthouse on Debian's Chromium, as a
# phone sees it, and prints per run the performance score, total blocking time, time to
# interactive, download and longest main-thread task (as simulated on a 4x slower phone), then
# the category scores and the audits that fall short. The reports
# go to build-web/lighthouse.report.{html,json}.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-web/site/index.html ] || bash scripts/web-build.sh
(cd web/lighthouse && npm ci --no-audit --no-fund --silent)

port="${RUVA_WEB_PORT:-8766}"
bash scripts/web-serve.sh "$port" >/dev/null 2>&1 &
server=$!
profile="$(mktemp -d)"
trap 'kill "$server" 2>/dev/null || true; rm -rf "$profile"' EXIT
for _ in $(seq 1 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.2
done

# The network here is closed: no background requests, a fresh profile.
flags="--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
flags+=" --disable-component-update --disable-sync --user-data-dir=$profile"
[ "$(id -u)" -eq 0 ] && flags+=" --no-sandbox"
# Three runs by default (RUVA_LIGHTHOUSE_RUNS), since one run on a shared machine says little;
# each prints the figures the start is held to, the last also the scores and short audits.
runs="${RUVA_LIGHTHOUSE_RUNS:-3}"
out="$PWD/build-web/lighthouse"
for run in $(seq 1 "$runs"); do
    CHROME_PATH=/usr/bin/chromium web/lighthouse/node_modules/.bin/lighthouse "http://127.0.0.1:$port/" \
        --form-factor=mobile --only-categories=performance,accessibility,best-practices,seo \
        --chrome-flags="$flags" --output=json --output=html --output-path="$out" --quiet || true
    node -e '
const report = require(process.argv[1]);
const a = report.audits;
const tasks = (a["long-tasks"].details?.items ?? []).map((t) => t.duration);
const ms = (id) => Math.round(a[id].numericValue);
console.log(`run ${process.argv[2]}: performance ${Math.round(report.categories.performance.score * 100)},` +
    ` total blocking time ${ms("total-blocking-time")} ms, time to interactive ${ms("interactive")} ms,` +
    ` download ${Math.round(a["total-byte-weight"].numericValue / 1024)} KiB,` +
    ` longest task ${Math.round(Math.max(0, ...tasks))} ms`);' "$out.report.json" "$run"
done
node -e '
const report = require(process.argv[1]);
for (const c of Object.values(report.categories)) console.log(`${c.title}: ${c.score}`);
for (const a of Object.values(report.audits)) {
    if (a.score !== null && a.score < 0.9 && !["informative", "manual"].includes(a.scoreDisplayMode))
        console.log(`  short: ${a.id} ${a.score} ${a.displayValue ?? ""}`);
}' "$out.report.json"
