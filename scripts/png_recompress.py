#!/usr/bin/env python3
"""Deflates the pixel data of PNG files again at zlib's best level, in place; the pixels stay
the same. Usage: png_recompress.py FILE..."""
import struct
import sys
import zlib


def chunks(data):
    at = 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def recompress(path):
    data = open(path, "rb").read()
    parts = list(chunks(data))
    pixels = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    out = [data[:8]]
    for kind, body in parts:
        if kind == b"IDAT":
            if pixels is not None:
                out.append(chunk(b"IDAT", zlib.compress(pixels, 9)))
                pixels = None
        else:
            out.append(chunk(kind, body))
    smaller = b"".join(out)
    if len(smaller) < len(data):
        open(path, "wb").write(smaller)


for name in sys.argv[1:]:
    recompress(name)
