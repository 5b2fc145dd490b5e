#!/usr/bin/env python3
"""Generates the built-in level table of Pellora as C++ source.

    tools/levelgen/levelgen.py [--output DIR]   (default: levels/ of the repository)

Deterministic: every run writes the same bytes (fixed seed, fixed zlib level). The design
rules are described in docs/levels.md. Nothing is written unless every figure the table
must meet holds (figures.py).
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when tests run the generator
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import balance  # noqa: E402
import design  # noqa: E402
import endless  # noqa: E402
import figures  # noqa: E402
import plan  # noqa: E402
import source  # noqa: E402
import tmxtext  # noqa: E402

ENDLESS_VARIANT = (True, True, False)
# White space around the data text before the lengths are fitted: four spaces before it,
# three after it (the map editor's indentation, kept on one line).
EDITOR_SPACES = (3, 2)


def level_grids():
    """Tile ids of every designed level, {level number: ids}."""
    designs = design.design_all()
    weights = {n: plan.weight(n) for n in designs}
    fixed = [0] * 8
    for i in plan.LEVEL1_IDS:
        if i:
            fixed[i - 1] += 1
    balance.balance(designs, weights, fixed)
    grids = {1: list(plan.LEVEL1_IDS)}
    for n, d in designs.items():
        ids = [0] * 80
        for (r, c), slot in d["slots"].items():
            ids[r * 8 + c] = d["kinds"][slot] + 1
        grids[n] = ids
    return grids


def level_texts(grids):
    data = {n: tmxtext.data_text(ids) for n, ids in grids.items()}
    if data[1] != plan.LEVEL1_DATA:
        raise RuntimeError("level 1 does not compress to its known data text")
    variants = {}
    for n in range(1, plan.LEVEL_COUNT + 1):
        source_n = plan.source_of(n)
        if n in plan.SAME_GRID:
            # Saved again with another header: the tileset's size written or left out.
            png, counted, parent = variants[source_n]
            variants[n] = (png, not counted, parent)
        else:
            variants[n] = variants.get(source_n, plan.header_variant(n))
    spaces = {n: EDITOR_SPACES for n in range(1, plan.LEVEL_COUNT + 1)}

    def text(n):
        source_n = plan.source_of(n)
        before, after = spaces[source_n]
        return tmxtext.map_text(10, variants[n], data[source_n], before, after)

    _fit_lengths(spaces, text)
    return [text(n) for n in range(1, plan.LEVEL_COUNT + 1)]


def _fit_lengths(spaces, text):
    """Sets the spaces around the data text of the levels nothing repeats so that the
    table has its planned total length, shortest and longest string."""
    low, high = figures.LENGTHS
    free = [n for n in range(2, plan.LEVEL_COUNT + 1)
            if plan.is_original(n) and plan.weight(n) == 1]

    def length(n):
        return len(text(n))

    def natural(n):
        return length(n) - sum(spaces[n])

    # Every level inside the range first.
    for n in range(1, plan.LEVEL_COUNT + 1):
        while length(n) < low and plan.source_of(n) == n:
            spaces[n] = (spaces[n][0] + 1, spaces[n][1])
    shortest = min(free, key=lambda n: (natural(n), n))
    longest = max((n for n in free if natural(n) <= high), key=lambda n: (natural(n), -n))
    for n, goal in ((shortest, low), (longest, high)):
        extra = goal - natural(n)
        if extra < 0:
            raise RuntimeError(f"level {n} cannot be {goal} characters long")
        spaces[n] = (extra - extra // 2, extra // 2)
    rest = [n for n in free if n not in (shortest, longest)]
    total = sum(length(n) for n in range(1, plan.LEVEL_COUNT + 1))
    index = 0
    stuck = 0
    while total != figures.TOTAL_LENGTH:
        n = rest[(index * 53) % len(rest)]
        index += 1
        step = 1 if total < figures.TOTAL_LENGTH else -1
        before, after = spaces[n]
        if step > 0 and length(n) < high:
            spaces[n] = (before + 1, after) if before <= after + 1 else (before, after + 1)
        elif step < 0 and length(n) > low and before + after > 0:
            spaces[n] = (before - 1, after) if before > after else (before, after - 1)
        else:
            stuck += 1
            if stuck > 10 * len(rest):
                raise RuntimeError("the total length cannot be reached")
            continue
        stuck = 0
        total += step


def endless_text():
    data = tmxtext.data_text(endless.design())
    natural = len(tmxtext.map_text(endless.ROWS, ENDLESS_VARIANT, data, 0, 0))
    extra = figures.ENDLESS_LENGTH - natural
    if extra < 0:
        raise RuntimeError(f"the endless map is {natural} characters, over its length")
    return tmxtext.map_text(endless.ROWS, ENDLESS_VARIANT, data, extra - extra // 2, extra // 2)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "levels")
    parser.add_argument("--output", default=default, help="folder to write (levels/)")
    args = parser.parse_args()
    texts = level_texts(level_grids())
    endless_map = endless_text()
    bad = figures.check(texts, endless_map)
    if bad:
        print("levelgen: figures do not hold: " + "; ".join(bad), file=sys.stderr)
        return 1
    os.makedirs(args.output, exist_ok=True)
    for name, content in source.files(texts, endless_map).items():
        with open(os.path.join(args.output, name), "w", encoding="ascii", newline="\n") as out:
            out.write(content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
