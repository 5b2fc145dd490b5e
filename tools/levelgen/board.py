"""The level board as the generator sees it: 10 staggered rows of 8 columns.

Even rows hold columns 0-7; odd rows sit half a cell to the left, so their column 0 lies
off the board and they hold columns 1-7. A cell's mirror image across the board's centre
line is column 7 - c in an even row and 8 - c in an odd row. Distances from the centre
line are counted in half columns ("u"): even rows have u = |2c - 7| (1, 3, 5, 7), odd rows
u = |2c - 8| (0, 2, 4, 6).
"""

ROWS = 10
COLUMNS = 8


def columns_of(row):
    return range(1, COLUMNS) if row % 2 else range(COLUMNS)


def cells(rows=ROWS):
    return [(r, c) for r in range(rows) for c in columns_of(r)]


def half_columns(r, c):
    """Signed position in half columns: negative left of the centre line."""
    return 2 * c - 8 if r % 2 else 2 * c - 7


def u_of(r, c):
    return abs(half_columns(r, c))


def mirror(r, c):
    return (r, 8 - c) if r % 2 else (r, 7 - c)


def neighbours(r, c, rows=ROWS):
    """Touching cells on the hexagonal board."""
    out = [(r, c - 1), (r, c + 1)]
    if r % 2:
        out += [(r - 1, c - 1), (r - 1, c), (r + 1, c - 1), (r + 1, c)]
    else:
        out += [(r - 1, c), (r - 1, c + 1), (r + 1, c), (r + 1, c + 1)]
    return [(rr, cc) for rr, cc in out if 0 <= rr < rows and cc in columns_of(rr)]


def components(cell_set):
    """Connected parts of a set of cells, each a sorted list."""
    left = set(cell_set)
    parts = []
    while left:
        start = min(left)
        stack, part = [start], {start}
        left.discard(start)
        while stack:
            cell = stack.pop()
            for n in neighbours(*cell):
                if n in left:
                    left.discard(n)
                    part.add(n)
                    stack.append(n)
        parts.append(sorted(part))
    return parts


def hangs_from_ceiling(mask):
    """True when every cell of the mask is joined to row 0 through the mask."""
    seen = {cell for cell in mask if cell[0] == 0}
    stack = list(seen)
    while stack:
        cell = stack.pop()
        for n in neighbours(*cell):
            if n in mask and n not in seen:
                seen.add(n)
                stack.append(n)
    return bool(seen) and len(seen) == len(mask)
