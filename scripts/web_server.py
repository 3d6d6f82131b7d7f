#!/usr/bin/env python3
"""Serves the browser build as static files on localhost.

Files the build compressed ahead of time (NAME.br, NAME.gz) are sent instead of NAME when the
browser accepts that encoding, with the MIME type of NAME. Paths never leave the site folder.
Usage: web_server.py SITE_DIR [PORT]
"""
import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
# Preferred first: brotli packs the wasm and the content tighter than gzip.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def resolve(site, url_path):
    """The file under `site` that `url_path` names, or None when it is outside or missing."""
    path = urllib.parse.unquote(urllib.parse.urlsplit(url_path).path)
    if "\0" in path:
        return None
    if path.endswith("/"):
        path += "index.html"
    root = os.path.realpath(site)
    full = os.path.realpath(os.path.join(root, path.lstrip("/")))
    if os.path.commonpath([root, full]) != root or not os.path.isfile(full):
        return None
    return full


def quality(text):
    """The q value of a coding; a malformed one counts as a refusal."""
    try:
        return float(text)
    except ValueError:
        return 0


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses)."""
    codings = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q=") and quality(q[2:]) == 0:
            continue
        codings.add(name.strip().lower())
    return codings


def choose(full, header):
    """The file to send for `full` and its Content-Encoding (None for the plain file)."""
    allowed = accepted(header)
    for coding, suffix in ENCODINGS:
        if coding in allowed and os.path.isfile(full + suffix):
            return full + suffix, coding
    return full, None


class Handler(http.server.BaseHTTPRequestHandler):
    site = "."

    def do_GET(self):
        self.send(body=True)

    def do_HEAD(self):
        self.send(body=False)

    def send(self, body):
        full = resolve(self.site, self.path)
        if full is None:
            self.send_error(404)
            return
        name, coding = choose(full, self.headers.get("Accept-Encoding"))
        with open(name, "rb") as f:
            data = f.read()
        self.send_response(200)
        ext = os.path.splitext(full)[1]
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(data)))
        # The service worker keeps the build offline; the network copy is always checked.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        if body:
            self.wfile.write(data)

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: web_server.py SITE_DIR [PORT]")
    Handler.site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    print(f"Serving {sys.argv[1]} on http://localhost:{port}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
