#!/usr/bin/env python3
"""Fails when a file of ours includes across an edge the layer table does not allow.

The table is the one under "Allowed includes" in docs/architecture.md: a row per folder, the
folders (and SDL2) it may include besides itself. A file follows the row of the longest folder
that holds it; files of folders without a row are not checked. Only includes of our own folders
("engine/...", "Classes/...") and of SDL (<SDL...>) are judged; the standard library and the
other system libraries are everyone's.

usage: check-layering.py [ROOT]   (default: the repository this script is in)
Exit 0 when every include is allowed, 1 naming each one that is not, 2 without a table.
"""
import os
import re
import sys

SOURCE = re.compile(r"\.(c|cc|cpp|h|hpp)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL = "SDL2"


def read_table(path):
    """The rows of the table under the "Allowed includes" heading: {folder: set of entries}."""
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as error:
        sys.exit(f"layering: cannot read the layer table: {error}")
    rows = {}
    under_heading = False
    for line in lines:
        if line.startswith("#"):
            if rows:
                break
            under_heading = line.lstrip("#").strip() == "Allowed includes"
            continue
        if not under_heading or not line.startswith("|"):
            if rows:
                break
            continue
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        names = re.findall(r"`([^`]+)`", cells[0])
        if len(cells) < 2 or not names:
            continue  # the header and its rule
        allowed = set(re.findall(r"`([^`]+/)`", cells[1]))
        if SDL in cells[1]:
            allowed.add(SDL)
        for name in names:
            rows[name] = allowed
    if not rows:
        print(f"layering: {path} has no table under a heading \"Allowed includes\"",
              file=sys.stderr)
        sys.exit(2)
    return rows


def row_of(path, rows):
    """The longest folder of the table that holds path, or None."""
    holders = [folder for folder in rows if path.startswith(folder)]
    return max(holders, key=len) if holders else None


def sources(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and not d.startswith("build"))
        for name in sorted(files):
            if SOURCE.search(name):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, root).replace(os.sep, "/"), path


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    table = os.path.join(root, "docs", "architecture.md")
    rows = read_table(table)
    top_folders = {entry.split("/")[0] for entry in os.listdir(root)
                   if os.path.isdir(os.path.join(root, entry))} | {r.split("/")[0] for r in rows}
    faults = 0
    for relative, path in sources(root):
        row = row_of(relative, rows)
        if row is None:
            continue
        allowed = rows[row]
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, include = match.groups()
                if bracket == "<":
                    if include.startswith("SDL") and SDL not in allowed:
                        faults += 1
                        print(f"{relative}:{number}: includes <{include}>, but {row} may not "
                              f"include SDL2", file=sys.stderr)
                    continue
                if "/" not in include or include.split("/")[0] not in top_folders:
                    continue  # a file beside this one, or someone else's library
                if not any(include.startswith(folder) for folder in [row, *allowed]):
                    faults += 1
                    also = "".join(f", {folder}" for folder in sorted(allowed))
                    print(f"{relative}:{number}: includes \"{include}\", but {row} may include "
                          f"only itself{also}", file=sys.stderr)
    if faults:
        print(f"layering: {faults} include(s) cross a forbidden edge (the table is in "
              f"docs/architecture.md, \"Allowed includes\")", file=sys.stderr)
        return 1
    print("layering: every include follows the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
