#!/usr/bin/env bash
# Serves the browser version (built by scripts/web-build.sh) on http://localhost:PORT/.
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
site=build-web/site
[ -f "$site/index.html" ] || { echo "web-serve: no $site; run scripts/web-build.sh first" >&2; exit 1; }
echo "Serving the game on http://localhost:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
