#!/usr/bin/env python3
"""Prints where a wasm's code bytes go: per source area and the largest functions.

Usage: wasm_sizes.py WASM SYMBOLS [TOP]. SYMBOLS is the map the link writes with
--emit-symbol-map ("index:name" lines); names are demangled with c++filt when it is there.
"""
import collections
import re
import shutil
import subprocess
import sys


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def imported_functions(data, at, end):
    count, at = leb(data, at)
    functions = 0
    for _ in range(count):
        for _ in range(2):  # module and field names
            length, at = leb(data, at)
            at += length
        kind = data[at]
        at += 1
        if kind == 0:
            functions += 1
            _, at = leb(data, at)
        elif kind == 1:
            at += 1
            flags, at = leb(data, at)
            _, at = leb(data, at)
            if flags & 1:
                _, at = leb(data, at)
        elif kind == 2:
            flags, at = leb(data, at)
            _, at = leb(data, at)
            if flags & 1:
                _, at = leb(data, at)
        elif kind == 3:
            at += 2
        else:
            _, at = leb(data, at)
            _, at = leb(data, at)
    return functions


def body_sizes(data):
    """Code bytes per function index, and the size of each section."""
    at, imports, sizes, sections = 8, 0, {}, collections.Counter()
    while at < len(data):
        section = data[at]
        length, at = leb(data, at + 1)
        end = at + length
        sections[section] += length
        if section == 2:
            imports = imported_functions(data, at, end)
        elif section == 10:
            count, pos = leb(data, at)
            for i in range(count):
                size, body = leb(data, pos)
                sizes[imports + i] = size + (body - pos)
                pos = body + size
        at = end
    return sizes, sections


def demangle(names):
    tool = shutil.which("c++filt") or shutil.which("llvm-cxxfilt")
    if tool is None:
        return names
    out = subprocess.run([tool], input="\n".join(names), capture_output=True, text=True).stdout
    lines = out.split("\n")
    return lines[: len(names)] if len(lines) >= len(names) else names


def area(name):
    """The part of the program a function belongs to: its class or namespace; a function
    object's call is counted with the code that made it."""
    wrapper = "std::__2::__function::__func<"
    if name.startswith(wrapper):
        name = name[len(wrapper):]
    head = name.replace("(anonymous namespace)", "{anonymous}").split("(")[0].split("<")[0]
    for key, label in (("nlohmann", "JSON library"), ("demangle", "demangler"),
                       ("stbtt", "font rasteriser"), ("stbi", "image library")):
        if key in head:
            return label
    if head.startswith("std::"):
        return "C++ library"
    parts = head.split("::")
    return "::".join(parts[:-1]) if len(parts) > 1 else "C library and runtime"


def main():
    wasm, symbols = sys.argv[1], sys.argv[2]
    top = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    data = open(wasm, "rb").read()
    sizes, sections = body_sizes(data)
    index_names = {}
    for line in open(symbols, encoding="utf-8"):
        index, _, name = line.rstrip("\n").partition(":")
        if index.isdigit():
            # The map escapes punctuation as \\xx.
            index_names[int(index)] = re.sub(r"\\([0-9a-f]{2})",
                                             lambda m: chr(int(m.group(1), 16)), name)
    indices = sorted(sizes)
    names = demangle([index_names.get(i, "function %d" % i) for i in indices])
    code = sum(sizes.values())
    print("wasm %d bytes: code %d, data %d" % (len(data), code, sections[11]))
    areas = collections.Counter()
    for i, name in zip(indices, names):
        areas[area(name)] += sizes[i]
    print("largest parts of the code:")
    for label, size in areas.most_common(top):
        print("  %-34s %8d bytes %5.1f%%" % (label[:34], size, 100.0 * size / code))
    print("largest functions:")
    for i, name in sorted(zip(indices, names), key=lambda p: -sizes[p[0]])[:top]:
        print("  %-60s %8d bytes" % (name[:60], sizes[i]))


if __name__ == "__main__":
    main()
