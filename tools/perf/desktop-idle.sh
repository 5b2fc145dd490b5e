#!/usr/bin/env bash
# What the desktop game costs while it waits for a touch: runs `pellora` in its default
# 405 x 720 window on a virtual 1024 x 768 X display (Xvfb), without sound, lets it settle on
# the screen, then prints the CPU it used over the measured seconds as a share of one core,
# the peak resident memory of the whole run and the resident memory at its end.
#
#   tools/perf/desktop-idle.sh [level|menu] [--seconds N] [--game PATH]
#
#   level      the egg edition, which goes from the splash straight to a Level game (default)
#   menu       the bubble edition on its main menu
#   --seconds  how long to measure (default 20)
#   --game     measure this pellora binary instead of building the screen's release tree
#
# Xvfb is installed when missing (as root; otherwise the apt-get line to run is printed).
set -euo pipefail

screen=level
seconds=20
game=""
while (($#)); do
    case "$1" in
    level | menu) screen="$1" ;;
    --seconds) seconds="$2"; shift ;;
    --game) game="$2"; shift ;;
    *) echo "usage: $0 [level|menu] [--seconds N] [--game PATH]" >&2; exit 2 ;;
    esac
    shift
done
[[ -n "$game" ]] && game="$(realpath "$game")"
cd "$(dirname "$0")/../.."
# The splash shows for 2.5 s; the screen after it has built its board and started its idle
# animations well within this.
settle=5

if ! command -v Xvfb >/dev/null; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "Xvfb is missing. Run as root: apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb" >&2
        exit 1
    fi
    echo "Installing: xvfb"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends xvfb
fi

if [[ -z "$game" ]]; then
    preset=release
    [[ "$screen" == level ]] && preset=release-egg
    tools/setup/ensure-packages.sh
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target pellora -j "$(nproc)" >/dev/null
    game="build/$preset/app/desktop/pellora"
fi

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses; Xvfb writes it to the descriptor once it accepts clients.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 -u "$display_fd" display_number || {
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
}

# Its own settings folder, so the run starts like a first start and touches no one's saves.
DISPLAY=":$display_number" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy \
    "$game" --silent >"$work/game.log" 2>&1 &
game_pid=$!

ticks_of() { # user + system time of the process so far, in clock ticks
    awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}
sleep "$settle"
if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "pellora ended before the measurement:" >&2
    cat "$work/game.log" >&2
    exit 1
fi
start_ticks=$(ticks_of "$game_pid")
start_time=$(date +%s.%N)
sleep "$seconds"
end_ticks=$(ticks_of "$game_pid")
end_time=$(date +%s.%N)
peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status")
resident_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status")
shown=$(grep -o 'scene: [A-Za-z:]*' "$work/game.log" | tail -n 1 || true)

awk -v ticks=$((end_ticks - start_ticks)) -v hz="$(getconf CLK_TCK)" -v t0="$start_time" \
    -v t1="$end_time" -v kb="$peak_kb" -v rkb="$resident_kb" -v screen="$screen" -v shown="${shown#scene: }" 'BEGIN {
    printf "%s (%s): CPU %.1f %% of one core over %.1f s, peak resident memory %.1f MB (%.1f MB at the end)\n",
        screen, shown, 100 * ticks / hz / (t1 - t0), t1 - t0, kb / 1024, rkb / 1024
}'
