"""The endless field: 200 rows of 8 cells that Endless mode feeds in from the bottom map
row upwards.

Every row has eggs in runs of one to three of a kind, and a run often takes the kind of
an egg it touches in the row above, so kinds join into groups across rows as the field
creeps in. Run lengths and kinds come from a generator with a fixed seed: the field is
the same on every run of the generator, yet looks unplanned to the player, as an endless
stream should. Odd rows leave column 0 empty (it is off the board); gaps of one to five
cells are spread through the field so that it never comes in as a solid wall. The number
of rows of each gap size and the eggs of each kind are fixed totals.
"""

import random

from figures import ENDLESS_ID_TOTALS

ROWS = 200
SEED = 20261222
# Chance that a run is one cell, or two cells (else three); chance that it takes the kind
# of the egg above it.
SINGLE_RUN = 0.5
DOUBLE_RUN = 0.45
JOIN_ABOVE = 0.25
# A run takes one of this many kinds furthest below their totals, at random.
KIND_CHOICES = 5
KIND_TOTALS = tuple(ENDLESS_ID_TOTALS[kind + 1] for kind in range(8))
# (rows, empty cells in each) for the odd rows, the even rows with column 0 empty and
# the even rows with column 0 filled.
ODD_ROWS = [(80, 1), (12, 2), (5, 3), (3, 4)]
EVEN_COLUMN0_EMPTY = [(10, 1), (5, 2), (3, 3), (3, 4), (1, 5)]
EVEN_COLUMN0_FILLED = [(61, 0), (6, 1), (5, 2), (2, 3), (4, 4)]


def _spread(groups, count):
    """Gap counts for count rows, the groups interleaved evenly."""
    flat = []
    for rows, gaps in groups:
        flat += [(i / rows + 0.5 / rows, gaps) for i in range(rows)]
    assert len(flat) == count
    return [gaps for _, gaps in sorted(flat)]


def _gap_rows():
    odd = _spread(ODD_ROWS, 100)
    even_empty = _spread(EVEN_COLUMN0_EMPTY, 22)
    even_filled = _spread(EVEN_COLUMN0_FILLED, 78)
    # Which even rows leave column 0 open: 22 of 100, evenly spaced.
    opened = {round(i * 100 / 22 + 2) for i in range(22)}
    assert len(opened) == 22
    rows = []
    for r in range(ROWS):
        if r % 2:
            rows.append((odd.pop(0), True))
        elif r // 2 in opened:
            rows.append((even_empty.pop(0), True))
        else:
            rows.append((even_filled.pop(0), False))
    return rows


def _empty_cells(r, gaps, column0):
    empty = {0} if column0 else set()
    extra = gaps - len(empty)
    # The extra gaps sit together and wander across the field from row to row.
    start = 1 + (r * 5 + r // 7) % (7 - extra + 1) if extra else 0
    empty |= set(range(start, start + extra))
    assert len(empty) == gaps and all(c < 8 for c in empty)
    return empty


def _runs(columns, rng):
    """Splits the filled columns of a row into runs of one to three touching cells."""
    segments, current = [], []
    for c in columns:
        if current and c != current[-1] + 1:
            segments.append(current)
            current = []
        current.append(c)
    if current:
        segments.append(current)
    runs = []
    for segment in segments:
        while segment:
            roll = rng.random()
            cut = 1 if roll < SINGLE_RUN else 2 if roll < SINGLE_RUN + DOUBLE_RUN else 3
            runs.append(segment[:cut])
            segment = segment[cut:]
    return runs


def design():
    """Tile ids of the field, row-major (id 0 empty, id = kind + 1)."""
    rng = random.Random(SEED)
    counts = [0] * 8
    grid = [[None] * 8 for _ in range(ROWS)]
    all_runs = []
    for r, (gaps, column0) in enumerate(_gap_rows()):
        empty = _empty_cells(r, gaps, column0)
        previous = None
        for run in _runs([c for c in range(8) if c not in empty], rng):
            above = [] if r == 0 else [grid[r - 1][c] for c in run if grid[r - 1][c] is not None]
            choices = [q for q in range(8) if q != previous]
            deficit = lambda q: (KIND_TOTALS[q] - counts[q]) / KIND_TOTALS[q]
            # Mostly the kinds furthest below their totals, picked at random among them.
            choices.sort(key=lambda q: (-deficit(q), q))
            kind = choices[int(rng.random() * KIND_CHOICES)]
            if above and rng.random() < JOIN_ABOVE and above[0] != previous:
                kind = above[0]
            for c in run:
                grid[r][c] = kind
            counts[kind] += len(run)
            all_runs.append((r, run))
            previous = kind
    _settle(grid, counts, all_runs)
    return [0 if grid[r][c] is None else grid[r][c] + 1 for r in range(ROWS) for c in range(8)]


def _settle(grid, counts, runs):
    """Recolours single runs until every kind has its exact total; a run never takes the
    kind of the run beside it."""
    for _ in range(5000):
        err = [counts[q] - KIND_TOTALS[q] for q in range(8)]
        if not any(err):
            return
        over = max(range(8), key=lambda q: err[q])
        under = min(range(8), key=lambda q: err[q])
        room = min(err[over], -err[under])
        best = None
        for r, run in runs:
            if grid[r][run[0]] != over or len(run) > room:
                continue
            beside = {grid[r][c] for c in (run[0] - 1, run[-1] + 1) if 0 <= c < 8}
            if under in beside:
                continue
            if best is None or len(run) > len(best[1]):
                best = (r, run)
        if best is None:
            raise RuntimeError(f"cannot settle endless kinds: {err}")
        r, run = best
        for c in run:
            grid[r][c] = under
        counts[over] -= len(run)
        counts[under] += len(run)
    raise RuntimeError("endless kinds did not settle")
