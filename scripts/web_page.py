#!/usr/bin/env python3
"""Finishes the browser build's page: writes the sizes of the files the loading bar counts
(raw, and compressed as a server sends them) into it, and takes the packed content's small
loader script into the page, so that the content's download starts with the page's own
script instead of one round trip later. The page's own script is minified (terser, its
global names kept: the game's script and the tests use them).

Usage: web_page.py SITE_DIR"""
import json
import pathlib
import re
import subprocess
import sys
import zlib

COUNTED = ("ruvalife.js", "ruvalife.wasm", "ruvalife.data")
LOADER = "ruvalife-data.js"


def packed_size(data):
    """About what gzip -9 sends; only the files' shares of the bar depend on it."""
    return len(zlib.compress(data, 9))


def minified(html):
    """The page with its first inline script (its own) minified."""
    found = re.search(r"<script>(.*?)</script>", html, re.S)
    if found is None:
        sys.exit("web_page: the page has no script of its own")
    script = subprocess.run(["terser", "--compress", "--mangle"], input=found.group(1),
                            capture_output=True, text=True, check=True).stdout
    return html[:found.start(1)] + script + html[found.end(1):]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site = pathlib.Path(sys.argv[1])
    page = site / "index.html"
    html = page.read_text(encoding="utf-8")
    sizes = {}
    for name in COUNTED:
        data = (site / name).read_bytes()
        sizes[name] = {"raw": len(data), "packed": packed_size(data)}
    loader = (site / LOADER).read_text(encoding="utf-8")
    tag = f'<script src="{LOADER}"></script>'
    if "@RUVA_FILE_SIZES@" not in html or tag not in html or "</script" in loader.lower():
        sys.exit("web_page: the page or the content loader is not as expected")
    html = minified(html.replace("@RUVA_FILE_SIZES@", json.dumps(sizes, separators=(",", ":"))))
    html = html.replace(tag, "<script>" + loader + "</script>")
    page.write_text(html, encoding="utf-8")
    (site / LOADER).unlink()


if __name__ == "__main__":
    main()
