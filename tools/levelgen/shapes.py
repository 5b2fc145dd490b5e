"""The shape families of the built-in levels.

Every shape is mirror-symmetric: it is given as a rule on (row, u), the distance from
the centre line in half columns (see board.py), so a cell and its mirror image are always
in or out together. The families are the ones a player knows from the genre: walls,
hanging pyramids, standing pyramids, diamonds, rings, V and U shapes, strands, hanging
clusters, arches and hourglasses. Each family is walked over a grid of parameters; every
shape that hangs from the ceiling and reaches row 3 to 9 becomes a candidate.
"""

from board import ROWS, cells, u_of, hangs_from_ceiling


def _mask(rule):
    return frozenset((r, c) for r, c in cells() if rule(r, u_of(r, c)))


def _walls():
    # Full rows down to a depth, with the outer half columns left out.
    for depth in range(3, ROWS):
        for margin in (8, 6, 4):
            for notch in (False, True):
                yield ("wall", (depth, margin, notch)), _mask(
                    lambda r, u, d=depth, m=margin, n=notch: r <= d
                    and u < m
                    and not (n and r == d and u < 3)
                )


def _hanging_pyramids():
    # Wide at the ceiling, narrowing downwards to a tip.
    for top in (7, 6, 5):
        for slope in (1, 2, 3):
            for depth in range(3, ROWS):
                yield ("pyramid-down", (top, slope, depth)), _mask(
                    lambda r, u, t=top, s=slope, d=depth: r <= d and u <= t - (r * s) // 2
                )


def _standing_pyramids():
    # A narrow top that widens towards the bottom row.
    for start in (1, 2):
        for slope in (1, 2):
            for depth in range(3, ROWS):
                yield ("pyramid-up", (start, slope, depth)), _mask(
                    lambda r, u, a=start, s=slope, d=depth: r <= d and u <= a + (r * s) // 2
                )


def _diamonds():
    for middle in range(1, 6):
        for half in (5, 6, 7):
            for slope in (1, 2):
                yield ("diamond", (middle, half, slope)), _mask(
                    lambda r, u, m=middle, h=half, s=slope: u <= h - abs(r - m) * s and r <= 9
                )


def _rings():
    # A diamond with its inside left open, hanging from its top corner.
    for middle in range(2, 6):
        for half in (5, 6, 7):
            for wall in (2, 3):
                yield ("ring", (middle, half, wall)), _mask(
                    lambda r, u, m=middle, h=half, w=wall: h - w < u + abs(r - m) * 2 <= h
                    or (r == 0 and u <= 1)
                )


def _vees():
    for depth in range(3, ROWS):
        for thick in (2, 3, 4):
            for top in (7, 6):
                yield ("vee", (depth, thick, top)), _mask(
                    lambda r, u, d=depth, t=thick, p=top: r <= d
                    and p - r * p / max(d, 1) - t <= u <= p - r * p / max(d, 1) + 1
                )


def _cups():
    # Two sides hanging from the ceiling joined by a bottom.
    for depth in range(3, ROWS):
        for side in (2, 3, 4):
            for bottom in (1, 2):
                yield ("cup", (depth, side, bottom)), _mask(
                    lambda r, u, d=depth, s=side, b=bottom: r <= d
                    and (u >= 8 - s or r > d - b or r == 0)
                )


def _strands():
    # Strands hanging down from the ceiling: the centre one and the outer ones.
    for centre in range(3, ROWS):
        for outer in range(1, ROWS):
            for inner in (0, 1, 3):
                yield ("strands", (centre, outer, inner)), _mask(
                    lambda r, u, a=centre, b=outer, i=inner: r == 0
                    or (u <= 1 and r <= a)
                    or (u >= 5 and r <= b)
                    or (i and 2 <= u <= 4 and r <= i)
                )


def _clusters():
    # Thin strings with a round cluster at their end.
    for length in range(1, 6):
        for size in (1, 2):
            for strings in ("centre", "sides", "all"):
                yield ("clusters", (length, size, strings)), _mask(
                    lambda r, u, n=length, s=size, w=strings: r == 0
                    or (w != "sides" and u <= 1 and (r <= n or abs(r - n - s) + u // 2 <= s))
                    or (w != "centre" and 4 <= u <= 7 and (
                        (u in (5, 6) and r <= n) or abs(r - n - s) + abs(u - 5) // 2 <= s))
                )


def _arches():
    for depth in range(3, ROWS):
        for legs in (2, 3):
            for beam in (1, 2, 3):
                yield ("arch", (depth, legs, beam)), _mask(
                    lambda r, u, d=depth, g=legs, b=beam: r <= d
                    and (r < b or u >= 8 - 2 * g)
                )


def _hourglasses():
    for depth in range(4, ROWS):
        for waist in (0, 1, 2):
            yield ("hourglass", (depth, waist)), _mask(
                lambda r, u, d=depth, w=waist: r <= d
                and u <= w + abs(2 * r - d) * 7 // max(d, 1)
            )


FAMILIES = (
    _walls,
    _hanging_pyramids,
    _standing_pyramids,
    _diamonds,
    _rings,
    _vees,
    _cups,
    _strands,
    _clusters,
    _arches,
    _hourglasses,
)

FAMILY_NAMES = (
    "wall",
    "pyramid-down",
    "pyramid-up",
    "diamond",
    "ring",
    "vee",
    "cup",
    "strands",
    "clusters",
    "arch",
    "hourglass",
)


def lowest_row(mask):
    return max(r for r, _ in mask)


def candidates():
    """Every usable shape once, as (family, parameters, mask), in a fixed order."""
    seen = set()
    out = []
    for family in FAMILIES:
        for (name, params), mask in family():
            if not mask or mask in seen:
                continue
            if not any(r == 0 for r, _ in mask) or not hangs_from_ceiling(mask):
                continue
            if not 3 <= lowest_row(mask) <= 9:
                continue
            seen.add(mask)
            out.append((name, params, mask))
    return out
