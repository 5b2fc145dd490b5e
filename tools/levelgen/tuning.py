"""Bringing a shape to an exact number of eggs while keeping it hanging and symmetric.

Cells are added next to the shape (never below its lowest row) or taken away from its
edge, a cell together with its mirror image where the count allows; the row nearest the
ceiling is filled first and the lowest row emptied last, so the family's outline stays.
"""

from board import cells, hangs_from_ceiling, mirror, neighbours, u_of


def _can_remove(mask, group, depth):
    rest = mask - group
    if not any(r == 0 for r, _ in rest) or not any(r == depth for r, _ in rest):
        return False
    return hangs_from_ceiling(rest)


def tune(mask, target, symmetric=True):
    """The mask with exactly target cells, or None when that cannot be reached (with
    symmetric, without giving up the mirror symmetry)."""
    mask = set(mask)
    depth = max(r for r, _ in mask)
    for _ in range(200):
        diff = target - len(mask)
        if diff == 0:
            return frozenset(mask)
        if diff > 0:
            options = sorted(
                {n for cell in mask for n in neighbours(*cell) if n not in mask and n[0] <= depth},
                key=lambda cell: (cell[0], u_of(*cell), cell[1]),
            )
        else:
            options = sorted(mask, key=lambda cell: (-u_of(*cell), -cell[0], cell[1]))
        done = False
        for cell in options:
            group = {cell, mirror(*cell)}
            if len(group) > abs(diff):
                continue
            if diff > 0:
                if all(g in cells() for g in group):
                    mask |= group
                    done = True
            elif _can_remove(mask, group, depth):
                mask -= group
                done = True
            if done:
                break
        if not done and not symmetric:
            # An odd difference with no self-mirrored cell available: one cell alone.
            for cell in options:
                if diff > 0:
                    mask.add(cell)
                    done = True
                elif _can_remove(mask, {cell}, depth):
                    mask.discard(cell)
                    done = True
                if done:
                    break
        if not done:
            return None
    return None
