"""Choosing the real kind of every colour slot so that the whole table holds exactly the
planned number of eggs of each kind.

Greedy first: the biggest slots of each level go to the kinds furthest below their
total. Then single moves settle the rest exactly: within one level, two kinds swap their
groups (or a group moves to a kind the level does not use), each move shifting eggs from
a kind above its total to one below it.
"""

from figures import ID_TOTALS

KIND_TOTALS = tuple(ID_TOTALS[kind + 1] for kind in range(8))


def _slot_sizes(slots, kinds):
    sizes = [0] * kinds
    for slot in slots.values():
        sizes[slot] += 1
    return sizes


def balance(designs, weights, fixed_counts):
    """designs: {n: design with "slots"}; weights: {n: levels showing it};
    fixed_counts: eggs per kind already placed by fixed levels. Sets design["kinds"], a
    list mapping slot to kind."""
    totals = list(fixed_counts)
    for n in sorted(designs):
        d = designs[n]
        k = max(d["slots"].values()) + 1
        sizes = _slot_sizes(d["slots"], k)
        order = sorted(range(k), key=lambda s: (-sizes[s], s))
        free = list(range(8))
        mapping = [0] * k
        for slot in order:
            # The kind with the largest share still missing, relative to its total.
            kind = max(free, key=lambda q: ((KIND_TOTALS[q] - totals[q]) / KIND_TOTALS[q], -q))
            free.remove(kind)
            mapping[slot] = kind
            totals[kind] += sizes[slot] * weights[n]
        d["kinds"] = mapping
        d["sizes"] = sizes

    def error():
        return [totals[q] - KIND_TOTALS[q] for q in range(8)]

    for _ in range(20000):
        err = error()
        if not any(err):
            return
        over = max(range(8), key=lambda q: err[q])
        under = min(range(8), key=lambda q: err[q])
        room = min(err[over], -err[under])
        best = None
        for n in sorted(designs):
            d, w = designs[n], weights[n]
            mapping, sizes = d["kinds"], d["sizes"]
            if over not in mapping:
                continue
            a = mapping.index(over)
            shift = sizes[a] - (sizes[mapping.index(under)] if under in mapping else 0)
            moved = shift * w
            if 0 < moved <= room and (best is None or moved > best[0]):
                best = (moved, n)
                if moved == room:
                    break
        if best is None:
            raise RuntimeError(f"cannot balance kind totals: {err}")
        d = designs[best[1]]
        mapping, sizes, w = d["kinds"], d["sizes"], weights[best[1]]
        a = mapping.index(over)
        if under in mapping:
            b = mapping.index(under)
            mapping[a], mapping[b] = under, over
            delta = (sizes[a] - sizes[b]) * w
        else:
            mapping[a] = under
            delta = sizes[a] * w
        totals[over] -= delta
        totals[under] += delta
    raise RuntimeError("kind totals did not settle")
