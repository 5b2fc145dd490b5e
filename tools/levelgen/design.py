"""Designing the grids of the levels that are not repeats: a shape with the planned
number of eggs, coloured with the planned number of kinds (as slots 0..k-1; which real
kind each slot gets is decided later, when the kind totals are balanced)."""

from colouring import colour
from plan import (LEVEL_COUNT, TOTAL_EGGS, CHAPTER, eggs_wanted, is_original,
                  kinds_wanted, family_order, pattern_order, position, weight)
from shapes import candidates, lowest_row
from tuning import tune


def egg_targets():
    """Eggs per designed level, with the whole table summing to the planned total."""
    targets = {n: eggs_wanted(n) for n in range(1, LEVEL_COUNT + 1) if is_original(n)}
    for n, eggs in targets.items():
        targets[n] = max(eggs, 2 * kinds_wanted(n) + 2)
    total = sum(targets[n] * weight(n) for n in targets)
    # Spread the difference over the middle of the chapters, one egg at a time.
    adjustable = [n for n in targets if n > 12 and n != LEVEL_COUNT and weight(n) == 1
                  and 4 <= position(n) < CHAPTER - 1]
    step = 1 if total < TOTAL_EGGS else -1
    index = 0
    while total != TOTAL_EGGS:
        n = adjustable[(index * 37) % len(adjustable)]
        index += 1
        if 2 * kinds_wanted(n) + 2 <= targets[n] + step <= 60:
            targets[n] += step
            total += step
    return targets


def design_level(n, eggs, kinds, shapes, usage):
    # A symmetric shape if any family gives one with the count, else one cell off.
    for symmetric in (True, False):
        for family in family_order(n):
            design = _design_in_family(n, eggs, kinds, shapes, usage, family, symmetric)
            if design:
                return design
    raise RuntimeError(f"no design for level {n} ({eggs} eggs, {kinds} kinds)")


def _design_in_family(n, eggs, kinds, shapes, usage, family, symmetric):
    options = [s for s in shapes if s[0] == family]
    options.sort(key=lambda s: (abs(len(s[2]) - eggs), usage.get(s[2], 0), s[1]))
    for name, params, mask in options[:6]:
        if abs(len(mask) - eggs) > 6:
            break
        tuned = tune(mask, eggs, symmetric)
        if tuned is None or not 3 <= lowest_row(tuned) <= 9:
            continue
        for pattern in pattern_order(n, name):
            for extra in _run_counts(n, kinds):
                grid = colour(tuned, pattern, kinds, kinds + extra)
                if grid is not None:
                    usage[mask] = usage.get(mask, 0) + 1
                    return {"family": name, "params": params, "pattern": pattern,
                            "slots": grid}
    return None


def _run_counts(n, kinds):
    # More runs than kinds repeat the kinds in stripes; the choice turns with the level.
    counts = list(range(0, kinds + 1))
    turn = n % len(counts)
    return counts[turn:] + counts[:turn]


def design_all():
    targets = egg_targets()
    shapes = candidates()
    usage = {}
    designs = {}
    for n in sorted(targets):
        if n == 1:
            continue
        designs[n] = design_level(n, targets[n], kinds_wanted(n), shapes, usage)
    return designs
