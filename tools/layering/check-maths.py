#!/usr/bin/env python3
"""Fails when our own code calls the C library's trig or transcendental functions.

Each C library rounds sin, cos, atan2, exp, log, pow and the rest its own way (glibc and the
browser's differ by an ulp on about 1 % of inputs), enough for a game played from the same input
to part after a few seconds between the desktop and the browser. engine/math/Maths.h gives the
same bits everywhere; its own source (engine/math/Maths.cpp) is the one file that may use the C
library's. sqrt is correctly rounded everywhere and stays allowed.

Judged: calls of sin, cos, tan, asin, acos, atan, atan2, exp, log, pow, their f and l forms,
unqualified or as std:: or :: (comments and string literals are not code; a declaration, a
member call obj.log(...) and a name of another namespace, maths::sin(...), are not the C
library's), in the game, the engine, the plug-ins, the UI kit, the bot, the backends and the
entry points. Tests, benchmarks and tools may compare with the C library.

usage: check-maths.py [ROOT]   (default: the repository this script is in)
Exit 0 when no such call is found, 1 naming each one (file:line and what to call instead).
"""
import os
import re
import sys

FOLDERS = ("Classes/", "engine/", "plugins/", "platform/", "app/", "qv/", "brimwell/", "bot/",
           "testing/")
EXCEPTED = {"engine/math/Maths.cpp"}
SOURCE = re.compile(r"\.(c|cc|cpp|h|hpp)$")

# The engine's function for each C one (by its name without the f or l suffix).
INSTEAD = {
    "sin": "engine::maths::sin",
    "cos": "engine::maths::cos",
    "tan": "engine::maths::sin(x) / engine::maths::cos(x)",
    "asin": "engine::maths::atan2(x, std::sqrt(1 - x * x))",
    "acos": "engine::maths::atan2(std::sqrt(1 - x * x), x)",
    "atan": "engine::maths::atan2(x, 1)",
    "atan2": "engine::maths::atan2",
    "exp": "engine::maths::exp",
    "log": "engine::maths::log",
    "pow": "engine::maths::pow",
}
CALL = re.compile(r"(?P<qualifier>(?:[A-Za-z_][A-Za-z0-9_]*)?::\s*)?"
                  r"\b(?P<name>" + "|".join(sorted(INSTEAD, key=len, reverse=True)) +
                  r")(?P<suffix>[fl]?)\s*\(")
# What before a name makes it a declaration, a member or a member's initialiser (") : log(...)"),
# not a call of the C library.
DECLARED = re.compile(r"(\b(double|float|auto|void|int|bool)|[.]|->|\)\s*:)\s*$")


def code_only(text):
    """The text with comments and string and character literals blanked (newlines kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not text[i - 1].isalnum()):
            open_at = text.find("(", i + 2)
            delimiter = text[i + 2:open_at] if open_at >= 0 else ""
            end = text.find(")" + delimiter + '"', open_at)
            end = n if open_at < 0 or end < 0 else end + len(delimiter) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(" " * (min(j + 1, n) - i))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def offences(text):
    """(line, called, instead) for each call of the C library's functions in the text."""
    code = code_only(text)
    found = []
    for match in CALL.finditer(code):
        qualifier = (match.group("qualifier") or "").replace(" ", "")
        if qualifier not in ("", "::", "std::"):
            continue  # another namespace's function of that name
        if not qualifier and DECLARED.search(code[max(0, match.start() - 40):match.start()]):
            continue
        line = code.count("\n", 0, match.start()) + 1
        called = qualifier + match.group("name") + match.group("suffix")
        found.append((line, called, INSTEAD[match.group("name")]))
    return found


def sources(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and not d.startswith("build"))
        for name in sorted(files):
            if SOURCE.search(name):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, root).replace(os.sep, "/"), path


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    faults = 0
    for relative, path in sources(root):
        if not relative.startswith(FOLDERS) or relative in EXCEPTED:
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for line, called, instead in offences(text):
            faults += 1
            print(f"{relative}:{line}: calls {called}, which each C library rounds its own way; "
                  f"use {instead} (engine/math/Maths.h)", file=sys.stderr)
    if faults:
        print(f"maths: {faults} call(s) of the C library's trig or transcendental functions "
              f"(the same game would part between the desktop and the browser)", file=sys.stderr)
        return 1
    print("maths: the game's trig and transcendental functions are the engine's own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
