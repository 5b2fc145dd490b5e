#!/usr/bin/env bash
# Fails when clang-format (with the repository's .clang-format) would change any of our own C and
# C++ files, and names them. The generated level source (levels/) stays as its generator writes
# it, and build folders are not ours. Format a file with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
if ! command -v clang-format >/dev/null; then
    echo "clang-format is not installed (package clang-format, see tools/setup)" >&2
    exit 1
fi
pattern='\.(c|cc|cpp|h|hpp)$'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked files and new ones not ignored, as they are in the working tree.
    mapfile -t files < <(git ls-files --cached --others --exclude-standard |
        grep -E "$pattern" | grep -Ev '^(levels|build[^/]*)/' | while read -r f; do
            [[ -f "$f" ]] && echo "$f"
        done)
else
    mapfile -t files < <(find . \( -path ./levels -o -path './build*' -o -path ./.git \) -prune \
        -o -type f -regextype posix-extended -regex ".*$pattern" -print | sed 's|^\./||' | sort)
fi
# clang-format names each file it would change in lines "FILE:LINE:COLUMN: error: ...".
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
    xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run -Werror 2>&1 >/dev/null |
    sed -nE 's/^([^:]+):[0-9]+:[0-9]+: error: .*/\1/p' | sort -u)
if ((${#unformatted[@]} > 0)); then
    echo "clang-format would change ${#unformatted[@]} file(s); run clang-format -i on:" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "clang-format: ${#files[@]} files formatted"
