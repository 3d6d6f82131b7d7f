#!/usr/bin/env bash
# Builds the browser version, serves a copy of it on localhost and runs the browser test in
# Debian's headless Chromium (driven by playwright-core from web/test). The test rewrites the
# copy to stand in for a new build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web-build.sh
(cd web/test && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)

# A free port unless one is given, so that runs side by side never test each other's site.
port="${RUVA_WEB_PORT:-$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}"
export RUVA_WEB_SITE="$PWD/build-web/test-site"
rm -rf "$RUVA_WEB_SITE"
cp -r build-web/site "$RUVA_WEB_SITE"
bash scripts/web-serve.sh "$port" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
    kill -0 "$server" 2>/dev/null || break
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.2
done
kill -0 "$server" 2>/dev/null || { echo "web-test: the server did not start on port $port" >&2; exit 1; }
RUVA_WEB_URL="http://127.0.0.1:$port/" node --test tests/web/browser.test.mjs
