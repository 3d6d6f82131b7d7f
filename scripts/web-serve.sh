#!/usr/bin/env bash
# Serves the browser version (built by scripts/web-build.sh) on http://localhost:PORT/, with
# the pre-compressed files the browser accepts. RUVA_WEB_SITE picks another site folder.
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
site="${RUVA_WEB_SITE:-build-web/site}"
[ -f "$site/index.html" ] || { echo "web-serve: no $site; run scripts/web-build.sh first" >&2; exit 1; }
echo "Serving the game on http://localhost:$port/"
exec python3 scripts/web_server.py "$site" "$port"
