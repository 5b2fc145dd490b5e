#!/usr/bin/env python3
"""Draws the difficulty curve of the built-in levels from the table `pellora-levels validate
--csv FILE` writes.

    difficulty_curve.py CSV OUT.png

The CSV has one header line and one row per level:

    level,runs,wins,attempts_per_win,mean_shots_per_win,mean_eggs_at_loss,guide_shots,guide_misses

level and the counts are whole numbers; attempts_per_win (runs / wins) and
mean_shots_per_win are empty for a level never won, mean_eggs_at_loss for a level never
lost. The picture has two panels over the level number: attempts per win and mean shots
per win, each with the mean of every 20-level chapter as a step line; chapter boundaries
are marked, and levels never won are marked in red along the top of the first panel.
A row that does not read is one line on standard error naming the line, exit 1.
"""

import csv
import sys

try:
    import matplotlib
except ImportError:
    sys.exit(f"pellora-levels curve: {sys.executable} has no matplotlib "
             "(Debian package python3-matplotlib)")

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

COLUMNS = ["level", "runs", "wins", "attempts_per_win", "mean_shots_per_win",
           "mean_eggs_at_loss", "guide_shots", "guide_misses"]
CHAPTER = 20


class BadTable(Exception):
    pass


def excerpt(text, most=80):
    """A field of the table as a message quotes it: at most `most` characters, control
    characters escaped (\\x1b), as the tools' own messages quote input."""
    quoted = "".join(c if c.isprintable() and c != "\\" else
                     "\\\\" if c == "\\" else f"\\x{ord(c):02x}" for c in text[:most])
    return quoted + ("..." if len(text) > most else "")


def number(text, whole, line, column):
    try:
        value = int(text) if whole else float(text)
    except ValueError:
        raise BadTable(f"line {line}: {column} is '{excerpt(text)}', not a number") from None
    if value < 0 or value != value:
        raise BadTable(f"line {line}: {column} is {excerpt(text)}, below 0")
    return value


def read_table(path):
    """{level: {column: value or None}}."""
    rows = {}
    with open(path, newline="") as f:
        reader = csv.reader(f)
        header = next(reader, None)
        if header != COLUMNS:
            raise BadTable("line 1: the header is not " + ",".join(COLUMNS))
        for line, fields in enumerate(reader, 2):
            if len(fields) != len(COLUMNS):
                raise BadTable(f"line {line}: {len(fields)} fields, {len(COLUMNS)} expected")
            row = {}
            for column, text in zip(COLUMNS, fields):
                whole = column in ("level", "runs", "wins", "guide_shots", "guide_misses")
                if text == "" and not whole:
                    row[column] = None
                else:
                    row[column] = number(text, whole, line, column)
            if row["level"] < 1 or row["level"] in rows:
                raise BadTable(f"line {line}: level {row['level']} is below 1 or repeated")
            rows[row["level"]] = row
    if not rows:
        raise BadTable("the table has no level")
    return rows


def chapter_means(rows, column):
    """Step line points: the mean over each chapter's levels that have the value."""
    xs, ys = [], []
    last = max(rows)
    for start in range(1, last + 1, CHAPTER):
        values = [rows[n][column] for n in range(start, start + CHAPTER)
                  if n in rows and rows[n][column] is not None]
        if values:
            mean = sum(values) / len(values)
            xs += [start - 0.5, start + CHAPTER - 0.5]
            ys += [mean, mean]
        else:
            xs.append(start - 0.5)
            ys.append(float("nan"))
    return xs, ys


def draw(rows, out):
    levels = sorted(rows)
    figure, panels = plt.subplots(2, 1, sharex=True, figsize=(14, 7), dpi=100)
    for panel, column, title in ((panels[0], "attempts_per_win", "attempts per win"),
                                 (panels[1], "mean_shots_per_win", "mean shots per win")):
        won = [n for n in levels if rows[n][column] is not None]
        panel.plot(won, [rows[n][column] for n in won], ".", markersize=3, color="#3a6ea5",
                   label=title)
        xs, ys = chapter_means(rows, column)
        panel.plot(xs, ys, "-", linewidth=1.6, color="#d9822b", label="chapter mean")
        for boundary in range(CHAPTER, max(levels), CHAPTER):
            panel.axvline(boundary + 0.5, color="#bbbbbb", linewidth=0.6, zorder=0)
        panel.set_ylabel(title)
        panel.set_ylim(bottom=0)
        panel.grid(axis="y", color="#eeeeee")
        panel.legend(loc="lower right", fontsize=8)
    never = [n for n in levels if rows[n]["wins"] == 0]
    if never:
        top = panels[0].get_ylim()[1]
        panels[0].plot(never, [top * 0.97] * len(never), "x", color="#c0392b",
                       label="never won")
        panels[0].legend(loc="lower right", fontsize=8)
    panels[1].set_xlabel(f"level (chapters of {CHAPTER} marked)")
    panels[1].set_xlim(0.5, max(levels) + 0.5)
    runs = sorted({rows[n]["runs"] for n in levels})
    figure.suptitle(f"Difficulty of levels {levels[0]}-{levels[-1]} "
                    f"(bot, {'/'.join(map(str, runs))} runs per level)")
    figure.tight_layout()
    figure.savefig(out)


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: difficulty_curve.py CSV OUT.png\n")
        return 2
    try:
        rows = read_table(sys.argv[1])
    except (OSError, BadTable) as fault:
        sys.stderr.write(f"pellora-levels curve: {sys.argv[1]}: {fault}\n")
        return 1
    draw(rows, sys.argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main())
