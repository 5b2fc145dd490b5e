#!/bin/sh
# Runs a tool's output command over a table of what can be at its output path: nothing, a
# regular file, a symbolic link, a FIFO, an empty folder and a folder with a file in it. The
# first two are written (exit 0, a new regular file whose first bytes hold MAGIC); every other one
# is refused (the given exit status, a line on standard error naming the path) and left exactly
# as it was, never followed. No temporary or lock file is left beside the output either way.
#
#   output-paths.sh MAGIC REFUSED_STATUS COMMAND... (@OUT@ in an argument stands for the path)
set -u
magic=$1 refused=$2
shift 2
dir=$(mktemp -d) && trap 'rm -rf "$dir"' EXIT
fail() { echo "$kind: $*"; exit 1; }
for kind in nothing regular symlink fifo empty-folder full-folder; do
    work="$dir/$kind" && mkdir "$work" && out="$work/out"
    echo outside >"$dir/outside-$kind"
    case $kind in
    regular) echo old >"$out" ;;
    symlink) ln -s "$dir/outside-$kind" "$out" ;;
    fifo) mkfifo "$out" ;;
    empty-folder) mkdir "$out" ;;
    full-folder) mkdir "$out" && echo kept >"$out/file" ;;
    esac
    args=""
    for a in "$@"; do
        args="$args '$(printf '%s' "$a" | sed "s|@OUT@|$out|g; s|'|'\\\\''|g")'"
    done
    eval "timeout 120 $args" >"$dir/stdout" 2>"$dir/stderr" </dev/null
    status=$?
    case $kind in
    nothing | regular)
        [ "$status" -eq 0 ] || fail "exit $status: $(cat "$dir/stderr")"
        [ -f "$out" ] && [ ! -L "$out" ] || fail "no regular file written"
        case $(head -c 16 "$out" | tr -c 'A-Za-z-' '.') in *"$magic"*) ;; *) fail "no $magic" ;; esac
        ;;
    *)
        [ "$status" -eq "$refused" ] || fail "exit $status, not $refused: $(cat "$dir/stderr")"
        [ "$(grep -c -F "$out" "$dir/stderr")" -ge 1 ] || fail "no line names $out"
        ;;
    esac
    case $kind in
    symlink) [ -L "$out" ] && [ "$(readlink "$out")" = "$dir/outside-$kind" ] || fail "link changed" ;;
    fifo) [ -p "$out" ] || fail "FIFO replaced" ;;
    empty-folder) [ -d "$out" ] && [ -z "$(ls -A "$out")" ] || fail "folder changed" ;;
    full-folder) [ "$(cat "$out/file" 2>/dev/null)" = kept ] || fail "folder changed" ;;
    esac
    [ "$(cat "$dir/outside-$kind")" = outside ] || fail "a file outside was written through"
    # The one file written beside the output is the exported map's tileset picture.
    left=$(ls -A "$work" | grep -v '^out$')
    [ "$status" -eq 0 ] && left=$(printf '%s\n' "$left" | grep -v '^out-eggs.png$')
    [ -z "$left" ] || fail "left beside the output: $left"
done
