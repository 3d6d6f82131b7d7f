#!/usr/bin/env python3
"""Writes every character the game can draw, one UTF-8 text line, for the font subset.

Usage: font_chars.py OUT FOLDER...  Takes every character of every source and content file
under the folders (texts live in both) in both cases, plus printable ASCII and the replacement mark, so a
new text never draws a missing glyph. The output is rewritten only when the set changes.
"""
import pathlib
import sys

SUFFIXES = {".cpp", ".h", ".json", ".txt"}


def characters(folders):
    chars = {chr(c) for c in range(0x20, 0x7F)} | {"\u00a0", "\ufffd"}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix in SUFFIXES and path.is_file():
                chars |= set(path.read_text(encoding="utf-8", errors="ignore"))
    # Both cases of every letter, so a text changed to capitals still draws.
    chars |= {case for c in chars for case in (c.upper(), c.lower()) if len(case) == 1}
    return "".join(sorted(c for c in chars if c.isprintable() or c == "\u00a0"))


def main():
    out = pathlib.Path(sys.argv[1])
    text = characters(sys.argv[2:]) + "\n"
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
