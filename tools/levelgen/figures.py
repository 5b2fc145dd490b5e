"""The figures the built-in table must meet, checked on the finished map strings. The
generator writes nothing unless every one holds."""

from collections import Counter

from board import components, hangs_from_ceiling, mirror
from tmxtext import decode

LEVEL_COUNT = 600
LENGTHS = (541, 631)
TOTAL_LENGTH = 351049
SAME_STRINGS = {(125, 126), (137, 537), (141, 541), (146, 546), (147, 547)}
EGGS = (13, 75)
TOTAL_EGGS = 18787
ID_TOTALS = {0: 29213, 1: 2069, 2: 2029, 3: 2355, 4: 2560, 5: 2467, 6: 2291, 7: 3042, 8: 1974}
ALL_KINDS_LEVELS = 421
ENDLESS_LENGTH = 1909
ENDLESS_ID_TOTALS = {0: 215, 1: 177, 2: 156, 3: 169, 4: 163, 5: 181, 6: 166, 7: 200, 8: 173}
ENDLESS_GAPS = {0: 61, 1: 96, 2: 22, 3: 10, 4: 10, 5: 1}


def level_stats(text):
    ids = decode(text)
    eggs = [i for i in ids if i]
    occupied = [k // 8 for k, i in enumerate(ids) if i]
    return {
        "ids": ids,
        "eggs": len(eggs),
        "kinds": len(set(eggs)),
        "lowest": max(occupied) if occupied else -1,
        "length": len(text),
    }


def _single_groups(ids):
    """Eggs with no neighbour of their own kind (a lone egg of a kind)."""
    grid = {(k // 8, k % 8): i for k, i in enumerate(ids) if i}
    lone = 0
    for kind in set(grid.values()):
        lone += sum(1 for p in components([c for c, q in grid.items() if q == kind]) if len(p) < 2)
    return lone


def check(level_texts, endless_text):
    """A list of the figures that do not hold (empty when all do)."""
    bad = []

    def want(condition, what):
        if not condition:
            bad.append(what)

    stats = [level_stats(t) for t in level_texts]
    want(len(level_texts) == LEVEL_COUNT, "600 levels")
    lengths = [s["length"] for s in stats]
    want((min(lengths), max(lengths)) == LENGTHS, f"lengths {min(lengths)}-{max(lengths)}")
    want(sum(lengths) == TOTAL_LENGTH, f"total length {sum(lengths)}")
    want(len(set(level_texts)) == 595, f"{len(set(level_texts))} distinct strings")
    seen = {}
    pairs = set()
    for n, t in enumerate(level_texts, 1):
        if t in seen:
            pairs.add((seen[t], n))
        seen.setdefault(t, n)
    want(pairs == SAME_STRINGS, f"shared strings {sorted(pairs)}")
    want(all(t.startswith('<?xml version="1.0" encoding="UTF-8"?><map ') for t in level_texts),
         "declaration")
    want(all("\n" not in t and "\r" not in t for t in level_texts + [endless_text]),
         "every map one line")
    want(all('width="8" height="10"' in t for t in level_texts), "8 x 10 maps")
    want(all(len(s["ids"]) == 80 for s in stats), "80 tile ids")
    eggs = [s["eggs"] for s in stats]
    want((min(eggs), max(eggs)) == EGGS, f"eggs {min(eggs)}-{max(eggs)}")
    want(sum(eggs) == TOTAL_EGGS, f"total eggs {sum(eggs)}")
    kinds = [s["kinds"] for s in stats]
    want((min(kinds), max(kinds)) == (2, 8), f"kinds {min(kinds)}-{max(kinds)}")
    want(kinds.count(8) == ALL_KINDS_LEVELS, f"{kinds.count(8)} levels with all kinds")
    want(all(3 <= k <= 6 for k in kinds[:12]) and {3, 6} <= set(kinds[:12]), "levels 1-12 kinds")
    few = sum(1 for k in kinds[200:] if k < 7)
    want(few == 12, f"{few} levels after 200 with fewer than 7 kinds")
    lowest = [s["lowest"] for s in stats]
    want((min(lowest), max(lowest)) == (3, 9), f"lowest rows {min(lowest)}-{max(lowest)}")
    want(all(any(s["ids"][:8]) for s in stats), "an egg in row 0")
    want(all(s["ids"][r * 8] == 0 for s in stats for r in range(1, 10, 2)), "odd rows column 0")
    totals = Counter(i for s in stats for i in s["ids"])
    want(dict(totals) == ID_TOTALS, f"id totals {sorted(totals.items())}")
    lone = sum(_single_groups(s["ids"]) for s in stats)
    want(lone == 0, f"{lone} lone eggs")
    hanging = sum(1 for s in stats if not _hangs(s["ids"]))
    want(hanging == 0, f"{hanging} levels with eggs not hanging from row 0")
    lopsided = sum(1 for s in stats if not _symmetric(s["ids"]))
    want(lopsided == 0, f"{lopsided} levels whose shape is not mirror-symmetric")

    want(len(endless_text) == ENDLESS_LENGTH, f"endless length {len(endless_text)}")
    want('width="8" height="200"' in endless_text, "endless size")
    want('name="tileset.png"' in endless_text and 'tilecount="8" columns="4"' in endless_text,
         "endless tileset")
    ids = decode(endless_text)
    want(dict(Counter(ids)) == ENDLESS_ID_TOTALS, f"endless ids {sorted(Counter(ids).items())}")
    rows = [ids[r * 8 : r * 8 + 8] for r in range(200)]
    want(all(rows[r][0] == 0 for r in range(1, 200, 2)), "endless odd rows column 0")
    opened = sum(1 for r in range(0, 200, 2) if rows[r][0] == 0)
    want(opened == 22, f"endless even rows with column 0 empty: {opened}")
    gaps = Counter(row.count(0) for row in rows)
    want(dict(gaps) == ENDLESS_GAPS, f"endless gaps {sorted(gaps.items())}")
    return bad


def _hangs(ids):
    cells = {(k // 8, k % 8) for k, i in enumerate(ids) if i}
    # An empty map has nothing that could fall.
    return not cells or hangs_from_ceiling(cells)


def _symmetric(ids):
    cells = {(k // 8, k % 8) for k, i in enumerate(ids) if i}
    return all(mirror(*cell) in cells for cell in cells)
