"""The plan of the 600 levels: which levels repeat others, and each level's number of
eggs, number of kinds, shape family and colouring pattern along the difficulty curve.

The levels come in chapters of 20. Within a chapter the difficulty climbs like a saw
tooth: three easy levels to rest after the last chapter's end, a climb with a small bump
at the ninth level, a step back, a steeper climb and a hard last level. Across the
chapters the base rises: more eggs, more kinds, deeper shapes. Levels 1-12 teach the game
with 3 to 6 kinds.
"""

from figures import ALL_KINDS_LEVELS, LEVEL_COUNT, TOTAL_EGGS

CHAPTER = 20

LEVEL1_IDS = [7, 7, 1, 1, 3, 3, 4, 4,
              0, 7, 7, 1, 1, 3, 3, 4,
              3, 3, 4, 4, 7, 7, 1, 1,
              0, 3, 4, 4, 7, 7, 1, 1] + [0] * 48  # fmt: skip
LEVEL1_DATA = "eJxjZ2BgYAdiRihmhmIWKGaAyuNSg64eXS0DEfJDGQAAc7gAcg=="

# Levels whose string is the same as an earlier level's.
SAME_STRING = {126: 125, 537: 137, 541: 141, 546: 146, 547: 147}
# Levels that repeat an earlier level's grid under another map header: a late chapter
# revisits 411-432 (two of them, 466 and 471, are new), and 524 and 552 bring back 124 and
# 152.
SAME_GRID = {n: n - 45 for n in range(456, 478) if n not in (466, 471)}
SAME_GRID.update({524: 124, 552: 152})

# Levels after 200 that rest with at most 6 kinds, one every few chapters.
RESTING = (221, 241, 281, 301, 341, 361, 381, 441, 481, 501, 561, 581)
# Two-kind puzzle levels.
TWO_KINDS = (40, 100, 160)


# Per position in a chapter: eggs above the base, and kinds above the base.
SAW_EGGS = (-6, -5, -3, -2, 0, 1, 2, 4, 6, -1, 0, 1, 3, 4, 5, 7, 8, 9, 10, 0)
TUTORIAL_EGGS = {2: 13, 3: 16, 4: 18, 5: 17, 6: 20, 7: 22, 8: 21, 9: 24, 10: 26, 11: 25, 12: 28}
TUTORIAL_KINDS = {2: 3, 3: 3, 4: 3, 5: 4, 6: 3, 7: 4, 8: 5, 9: 4, 10: 5, 11: 6, 12: 5}


def source_of(n):
    """The level whose grid level n repeats, or n itself."""
    return SAME_STRING.get(n, SAME_GRID.get(n, n))


def is_original(n):
    return source_of(n) == n


def weight(n):
    """How many levels show the grid designed for level n."""
    return sum(1 for m in range(1, LEVEL_COUNT + 1) if source_of(m) == n)


def position(n):
    return (n - 1) % CHAPTER


def eggs_wanted(n):
    if n == 1:
        return 30
    if n in TUTORIAL_EGGS:
        return TUTORIAL_EGGS[n]
    if n == LEVEL_COUNT:
        return 75  # the whole board
    t = n / LEVEL_COUNT
    if position(n) == CHAPTER - 1:
        return round(30 + 40 * t)  # the chapter's last, hardest level
    return max(13, min(75, round(19 + 16 * t + SAW_EGGS[position(n)])))


def kinds_wanted(n):
    return _kinds_plan()[n]


_KINDS = {}


def _kinds_plan():
    """Kinds per level along the curve, then settled so that exactly ALL_KINDS_LEVELS
    levels use all eight: the hardest seven-kind levels step up first."""
    if _KINDS:
        return _KINDS
    kinds = {n: _kinds_on_curve(n) for n in range(1, LEVEL_COUNT + 1)}
    for n in kinds:
        kinds[n] = kinds[source_of(n)]
    count = sum(1 for k in kinds.values() if k == 8)
    steps = sorted((n for n in kinds if is_original(n) and weight(n) == 1 and kinds[n] == 7),
                   key=lambda n: (-(n > 200), -position(n), -n))
    for n in steps[: max(0, ALL_KINDS_LEVELS - count)]:
        kinds[n] = 8
    _KINDS.update(kinds)
    return _KINDS


def _kinds_on_curve(n):
    if n == 1:
        return 4
    if n in TUTORIAL_KINDS:
        return TUTORIAL_KINDS[n]
    if n in TWO_KINDS:
        return 2
    if n in RESTING:
        return 5 + RESTING.index(n) % 2
    if n > 200:
        return 8 if position(n) % 5 else 7
    p = position(n)
    base = 4 + (n - 13) * 4.6 / 187
    if p < 3:
        base -= 1
    elif p == CHAPTER - 1:
        base += 1
    kinds = max(3, min(8, int(base)))
    if any(source_of(m) == n for m in range(201, LEVEL_COUNT + 1)):
        kinds = max(kinds, 7)  # repeated after level 200, where 7 or 8 kinds are the rule
    return kinds


def family_order(n):
    """Shape families to try for level n, preferred first."""
    from shapes import FAMILY_NAMES

    if n <= 12:
        preferred = ["wall", "pyramid-down", "strands", "diamond", "cup", "vee"]
    elif position(n) == CHAPTER - 1:
        preferred = ["wall", "arch", "hourglass", "diamond", "pyramid-down"]
    else:
        start = (n * 7 + (n - 1) // CHAPTER * 3) % len(FAMILY_NAMES)
        preferred = list(FAMILY_NAMES[start:] + FAMILY_NAMES[:start])
    return preferred + [f for f in FAMILY_NAMES if f not in preferred]


# The colourings that suit a shape best, tried before the others.
FAMILY_PATTERNS = {
    "wall": ("stripes", "quilt", "panels"),
    "pyramid-down": ("arrows", "stripes", "panels"),
    "pyramid-up": ("chevrons", "stripes", "panels"),
    "diamond": ("rings", "stripes", "chevrons"),
    "ring": ("rings", "chevrons", "quilt"),
    "vee": ("chevrons", "arrows", "diagonal"),
    "cup": ("columns", "panels", "chevrons"),
    "strands": ("columns", "stripes", "panels"),
    "clusters": ("stripes", "columns", "rings"),
    "arch": ("panels", "arrows", "stripes"),
    "hourglass": ("stripes", "rings", "arrows"),
}


def pattern_order(n, family):
    """Colourings to try for level n with a shape of the family: the family's own first,
    one of them moved to the front by the level number so neighbours differ."""
    from colouring import PATTERNS

    own = list(FAMILY_PATTERNS[family])
    turn = n % len(own)
    own = own[turn:] + own[:turn]
    start = (n * 3 + (n - 1) // CHAPTER) % len(PATTERNS)
    rest = [p for p in PATTERNS[start:] + PATTERNS[:start] if p not in own]
    return own + rest


def header_variant(n):
    """The header a level was saved with: the tileset named with ".png", its size given,
    its image in the folder above. Most levels were saved from one editor setup; some
    stretches of levels were saved from others."""
    era = (n - 1) // 50
    return (n % 4 != 1, (era + n // 6) % 6 != 3, (n // 9 + era) % 4 != 2)
