#!/usr/bin/env bash
# Measures the browser build (scripts/web-build.sh) with Lighthouse on Debian's Chromium, as a
# phone sees it, and prints the category scores and the audits that fall short. The reports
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
out="$PWD/build-web/lighthouse"
CHROME_PATH=/usr/bin/chromium web/lighthouse/node_modules/.bin/lighthouse "http://127.0.0.1:$port/" \
    --form-factor=mobile --only-categories=performance,accessibility,best-practices,seo \
    --chrome-flags="$flags" --output=json --output=html --output-path="$out" --quiet || true
node -e '
const report = require(process.argv[1]);
for (const c of Object.values(report.categories)) console.log(`${c.title}: ${c.score}`);
for (const a of Object.values(report.audits)) {
    if (a.score !== null && a.score < 0.9 && !["informative", "manual"].includes(a.scoreDisplayMode))
        console.log(`  short: ${a.id} ${a.score} ${a.displayValue ?? ""}`);
}' "$out.report.json"
