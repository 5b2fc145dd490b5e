"""Laying egg kinds on a shape in connected groups.

A colouring pattern gives every cell a band value; the cells sorted by band are cut into
runs ("chunks") of about equal size, and chunk i takes kind slot i mod k, so neighbouring
chunks differ. Patterns: horizontal stripes, panels (each row split into its middle and its
two ends), vertical stripes (mirrored), rings around a centre, chevrons pointing down or
up, diagonal stripes, and a quilt of blocks. A group of
one egg is folded into a neighbouring group, so that every group on the board holds at
least two eggs and one matching shot clears it.
"""

from board import components, half_columns, neighbours

PATTERNS = ("stripes", "panels", "columns", "rings", "chevrons", "arrows", "diagonal", "quilt")


def _band(pattern, r, c, centre_row):
    s = half_columns(r, c)
    u = abs(s)
    if pattern == "stripes":
        return r
    if pattern == "panels":
        return r * 2 + (u >= 4)
    if pattern == "columns":
        return u // 2
    if pattern == "rings":
        return u // 2 + abs(r - centre_row)
    if pattern == "chevrons":
        return (u + 1) // 2 + r
    if pattern == "arrows":
        return 2 * r - u
    if pattern == "diagonal":
        return (s + 8) // 2 + r
    if pattern == "quilt":
        return (r // 2) * 4 + (s + 8) // 4
    raise ValueError(pattern)


def _chunks(levels, count):
    """Cuts band levels (a list of cell lists in band order) into count runs of about
    equal size; None when there are fewer levels than runs."""
    if len(levels) < count:
        return None
    total = sum(len(level) for level in levels)
    runs, current, done = [], [], 0
    for index, level in enumerate(levels):
        current += level
        remaining_runs = count - len(runs)
        remaining_levels = len(levels) - index - 1
        target = (total - done) / remaining_runs
        if remaining_runs > 1 and (len(current) >= target or remaining_levels < remaining_runs):
            runs.append(current)
            done += len(current)
            current = []
    if current:
        runs.append(current)
    return runs if len(runs) == count else None


def _fold_single_eggs(grid):
    """Gives every lone egg the kind of its most common neighbour, until none is left."""
    for _ in range(8):
        changed = False
        for kind in sorted(set(grid.values())):
            for part in components([cell for cell, k in grid.items() if k == kind]):
                if len(part) > 1:
                    continue
                cell = part[0]
                near = [grid[n] for n in neighbours(*cell) if n in grid and grid[n] != kind]
                if near:
                    grid[cell] = max(sorted(set(near)), key=near.count)
                    changed = True
        if not changed:
            return grid
    return grid


def colour(mask, pattern, kinds, runs):
    """Slots 0..kinds-1 laid on the mask as {cell: slot}, or None when the pattern cannot
    give exactly that many kinds in groups of two or more."""
    centre_row = (min(r for r, _ in mask) + max(r for r, _ in mask)) // 2
    by_band = {}
    for cell in sorted(mask):
        by_band.setdefault(_band(pattern, cell[0], cell[1], centre_row), []).append(cell)
    levels = [by_band[key] for key in sorted(by_band)]
    chunks = _chunks(levels, runs)
    if chunks is None:
        return None
    grid = {}
    for index, chunk in enumerate(chunks):
        for cell in chunk:
            grid[cell] = index % kinds
    grid = _fold_single_eggs(grid)
    if len(set(grid.values())) != kinds:
        return None
    for kind in set(grid.values()):
        if any(len(p) < 2 for p in components([c for c, k in grid.items() if k == kind])):
            return None
    return grid

