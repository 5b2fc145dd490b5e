#!/usr/bin/env python3
"""Checks the level inspector's maps against Tiled itself.

    tiled_round_trip.py PELLORA_LEVELS TILED WORK_DIR LEVEL...

For each level: the exported map, converted to JSON by Tiled's command line, holds the
tile ids of the level's grid as the game reads it; the map saved again by Tiled in each
layer data encoding Tiled writes (XML, CSV, base64 plain, zlib, gzip, zstd) imports to
the same level; and a map with a lone egg is refused with that cell named.
Tiled runs on Qt's offscreen platform, so no display is needed.
"""

import base64
import gzip
import json
import os
import re
import struct
import subprocess
import sys
import zlib

ENCODINGS = {
    "xml": None,
    "csv": ("csv", None),
    "base64": ("base64", None),
    "zlib": ("base64", "zlib"),
    "gzip": ("base64", "gzip"),
    "zstd": ("base64", "zstd"),
}
DATA = re.compile(r"(<data[^>]*>)(.*?)(</data>)", re.S)


def run(*command, expect=0):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run(command, capture_output=True, text=True, env=env)
    if done.returncode != expect:
        sys.exit(f"{' '.join(command)}: exit {done.returncode}\n{done.stdout}{done.stderr}")
    return done.stdout


def grid_ids(levels, number):
    """The ids of the 10 map rows as the game's grid has them (kind k is id k + 1)."""
    rows = run(levels, "grid", str(number)).splitlines()[:10]
    return [0 if code == "." else int(code) + 1 for row in rows for code in row.split()]


def unpack(raw):
    return list(struct.unpack("<%dI" % (len(raw) // 4), raw))


def json_ids(path):
    layer = json.load(open(path))["layers"][0]
    data = layer["data"]
    if layer.get("encoding") != "base64":
        return data
    raw = base64.b64decode(data)
    return unpack(zlib.decompress(raw) if layer.get("compression") == "zlib" else raw)


def map_text_ids(text):
    return unpack(zlib.decompress(base64.b64decode(DATA.search(text).group(2).strip())))


def encoded(ids, encoding):
    """A <data> element of the ids in one of Tiled's encodings."""
    if ENCODINGS[encoding] is None:
        return "<data>\n" + "".join(f'   <tile gid="{i}"/>\n' if i else "   <tile/>\n"
                                    for i in ids) + "  </data>"
    kind, compression = ENCODINGS[encoding]
    if kind == "csv":
        rows = [",".join(map(str, ids[r:r + 8])) for r in range(0, len(ids), 8)]
        return '<data encoding="csv">\n' + ",\n".join(rows) + "\n</data>"
    raw = struct.pack("<%dI" % len(ids), *ids)
    if compression == "zlib":
        raw = zlib.compress(raw)
    elif compression == "gzip":
        raw = gzip.compress(raw)
    elif compression == "zstd":
        raw = subprocess.run(["zstd", "-q", "-c"], input=raw, capture_output=True,
                             check=True).stdout
    attribute = f' compression="{compression}"' if compression else ""
    return (f'<data encoding="base64"{attribute}>\n   '
            + base64.b64encode(raw).decode() + "\n  </data>")


def data_form(text):
    """(encoding, compression) of the first <data> element of a map file."""
    tag = DATA.search(text).group(1)
    encoding = re.search(r'encoding="(\w+)"', tag)
    compression = re.search(r'compression="(\w+)"', tag)
    if encoding is None:
        return None
    return (encoding.group(1), compression.group(1) if compression else None)


def check_level(levels, tiled, work, number):
    exported = os.path.join(work, f"level-{number}.tmx")
    run(levels, "export", str(number), exported)
    want = grid_ids(levels, number)

    as_json = os.path.join(work, f"level-{number}.json")
    run(tiled, "--export-map", "json", exported, as_json)
    if json_ids(as_json) != want:
        sys.exit(f"level {number}: Tiled reads {json_ids(as_json)}, the game {want}")

    template = open(exported).read()
    for encoding in ENCODINGS:
        source = os.path.join(work, f"level-{number}-{encoding}-in.tmx")
        saved = os.path.join(work, f"level-{number}-{encoding}.tmx")
        open(source, "w").write(DATA.sub(lambda _: encoded(want, encoding), template, count=1))
        run(tiled, "--export-map", "tmx", source, saved)
        text = open(saved).read()
        if "tiledversion=" not in text or data_form(text) != ENCODINGS[encoding]:
            sys.exit(f"level {number}: Tiled did not save {saved} as {encoding}")
        imported = run(levels, "import", saved).strip()
        if map_text_ids(imported) != want:
            sys.exit(f"level {number}, {encoding}: import gives {map_text_ids(imported)}")

    # Row 9 column 4 given a kind none of its neighbours has: a lone egg there.
    broken = list(want)
    neighbours = {want[8 * 8 + 3], want[8 * 8 + 4], want[9 * 8 + 3], want[9 * 8 + 5]}
    broken[9 * 8 + 4] = next(i for i in range(1, 9) if i not in neighbours)
    lone = os.path.join(work, f"level-{number}-lone.tmx")
    open(lone, "w").write(DATA.sub(lambda _: encoded(broken, "csv"), template, count=1))
    faults = run(levels, "import", lone, expect=1)
    if f"{lone}: row 9, column 4: a lone egg" not in faults:
        sys.exit(f"level {number}: the lone egg is not reported:\n{faults}")


def main():
    levels, tiled, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    for number in sys.argv[4:]:
        check_level(levels, tiled, work, int(number))
    print("Tiled round trip: levels " + ", ".join(sys.argv[4:]) + " ok")


if __name__ == "__main__":
    main()
