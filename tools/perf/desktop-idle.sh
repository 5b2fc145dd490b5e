#!/usr/bin/env bash
# What the desktop game costs in each state of a game, measured from outside: runs `pellora`
# without sound on a virtual X display (Xvfb) large enough for its window, brings it to the
# state, drives it there with synthetic input (xdotool) and prints the CPU it used over the
# measured seconds as a share of one core and the peak resident memory of the whole run, the
# median of several runs per state. When Debian's frozen-bubble is installed it runs beside
# ours, started at the same moment on a display of its own, in the same state, as the peer to
# compare with (it is measured only).
#
#   tools/perf/desktop-idle.sh [STATE...] [--frame WxH] [--runs N] [--seconds N]
#                              [--game PATH] [--bubble-game PATH] [--no-peer]
#
#   menu       the bubble edition on its main menu (peer: its menu)
#   level      the egg edition's Level game waiting for a touch (peer: a game waiting to fire)
#   aiming     the button held and swept left and right across the board (peer: the aim keys
#              held in turn)
#   shooting   a shot a second, aimed in turn at other points (peer: the fire key once a second)
#   endless    the bubble edition's Endless game left alone (peer: a game waiting to fire)
#   (default: all five, in this order)
#   --frame    the window's size in pixels (default 432x768)
#   --runs     runs per state, the median is printed (default 3)
#   --seconds  how long to measure each run (default 20)
#   --game, --bubble-game  measure these egg / bubble edition binaries instead of building the
#              release trees
#   --no-peer  measure ours alone
#
# Xvfb and xdotool are installed when missing (as root; otherwise the apt-get line to run is
# printed). The peer is not installed by this script: `apt-get install frozen-bubble`.
set -euo pipefail

states=()
frame=432x768
runs=3
seconds=20
game=""
bubble_game=""
peer=/usr/games/frozen-bubble
while (($#)); do
    case "$1" in
    menu | level | aiming | shooting | endless) states+=("$1") ;;
    --frame) frame="$2"; shift ;;
    --runs) runs="$2"; shift ;;
    --seconds) seconds="$2"; shift ;;
    --game) game="$(realpath "$2")"; shift ;;
    --bubble-game) bubble_game="$(realpath "$2")"; shift ;;
    --no-peer) peer="" ;;
    *)
        echo "usage: $0 [menu|level|aiming|shooting|endless ...] [--frame WxH] [--runs N]" \
            "[--seconds N] [--game PATH] [--bubble-game PATH] [--no-peer]" >&2
        exit 2
        ;;
    esac
    shift
done
((${#states[@]})) || states=(menu level aiming shooting endless)
[[ "$frame" =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "--frame wants WIDTHxHEIGHT, not $frame" >&2; exit 2; }
width=${BASH_REMATCH[1]}
height=${BASH_REMATCH[2]}
[[ -n "$peer" && ! -x "$peer" ]] && peer=""
cd "$(dirname "$0")/../.."

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing: ${missing[*]}. Run as root: apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
fi

build() { # preset → the path of its pellora
    tools/setup/ensure-packages.sh >&2
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" --target pellora -j "${PELLORA_JOBS:-$(nproc)}" >/dev/null
    echo "build/$1/app/desktop/pellora"
}
for state in "${states[@]}"; do
    case "$state" in
    menu | endless) [[ -n "$bubble_game" ]] || bubble_game="$(realpath "$(build release)")" ;;
    *) [[ -n "$game" ]] || game="$(realpath "$(build release-egg)")" ;;
    esac
done

# The splash shows for 2.5 s; the screen after it has built its board and started its idle
# animations well within this. Endless is reached from the menu by a click on its button.
settle=5
endless_settle=4

work="$(mktemp -d)"
pids=()
stop() { # ends the processes given, started by this script (the displays are not children)
    local pid
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
cleanup() { # in the reverse order of their start: the games before their displays
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; --i)); do
        stop "${pids[i]}"
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Starts an X display of that size; prints its number once it accepts clients.
start_display() {
    local fd number
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 "$1x$2x24" -nolisten tcp >>"$work/xvfb.log" 2>&1 &
    read -r -t 10 -u "$fd" number || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    exec {fd}>&-
    echo "$number $!"
}

ticks_of() { # user + system time of the process so far, in clock ticks
    awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}
peak_kb_of() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}

# The window of a process on a display, once it is shown.
window_of() { # display pid [name]
    local id
    for _ in $(seq 100); do
        if [[ -n "${3:-}" ]]; then
            id=$(DISPLAY=":$1" xdotool search --onlyvisible --name "$3" 2>/dev/null | head -n 1 || true)
        else
            id=$(DISPLAY=":$1" xdotool search --onlyvisible --pid "$2" 2>/dev/null | head -n 1 || true)
        fi
        [[ -n "$id" ]] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "no window of process $2 on :$1" >&2
    return 1
}

# Our input for the state, in window pixels, until killed. The thrower stands at the bottom
# centre; points above it aim.
drive_ours() { # display window state
    local d=$1 w=$2 aim_y=$((height / 2)) left=$((width / 7)) right=$((width * 6 / 7))
    local x step sweep i
    case "$3" in
    aiming)
        DISPLAY=":$d" xdotool mousemove --window "$w" "$left" "$aim_y" mousedown 1
        # One sweep each way takes about a second and a half, a move every 16 ms.
        step=$(((right - left) / 90 + 1))
        sweep=()
        for ((x = left; x <= right; x += step)); do sweep+=(mousemove --window "$w" "$x" "$aim_y" sleep 0.016); done
        for ((x = right; x >= left; x -= step)); do sweep+=(mousemove --window "$w" "$x" "$aim_y" sleep 0.016); done
        while true; do DISPLAY=":$d" xdotool "${sweep[@]}"; done
        ;;
    shooting)
        for ((i = 0; ; i = (i + 1) % 5)); do
            x=$((left + (right - left) * i / 4))
            DISPLAY=":$d" xdotool mousemove --window "$w" "$x" "$aim_y" click 1 sleep 1
        done
        ;;
    *) sleep infinity ;;
    esac
}

# The peer's input for the state: its aim and fire keys, the pointer resting on its window so
# that the keys go to it.
drive_peer() { # display window state
    local d=$1 w=$2
    DISPLAY=":$d" xdotool mousemove --window "$w" 100 100
    case "$3" in
    aiming) while true; do DISPLAY=":$d" xdotool keydown Left sleep 0.75 keyup Left keydown Right sleep 1.5 keyup Right keydown Left sleep 0.75 keyup Left; done ;;
    shooting) while true; do DISPLAY=":$d" xdotool key Up sleep 1; done ;;
    *) sleep infinity ;;
    esac
}

# One run of a state, ours and the peer's at once: prints "cpu peak_mb peer_cpu peer_peak_mb
# scene" (the peer's as "-" when it does not run; the scene ours showed last).
measure() { # state
    local state=$1 binary=$game ours peer_display ours_pid peer_pid="" ours_window peer_window
    local drivers=() displays=() started t0 t1 ours_ticks0 ours_ticks1 peer_ticks0 peer_ticks1
    [[ "$state" == menu || "$state" == endless ]] && binary=$bubble_game
    read -r ours ours_x <<<"$(start_display $((width > 960 ? width + 64 : 1024)) $((height > 704 ? height + 64 : 768)))"
    displays+=("$ours_x")
    pids+=("$ours_x")
    if [[ -n "$peer" ]]; then
        read -r peer_display peer_x <<<"$(start_display 1024 768)"
        displays+=("$peer_x")
        pids+=("$peer_x")
    fi
    # Their own settings folders, so each run starts like a first start and touches no one's
    # saves.
    rm -rf "$work/data" "$work/home"
    mkdir -p "$work/home"
    DISPLAY=":$ours" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy \
        "$binary" --silent --frame "$frame" >"$work/game.log" 2>&1 &
    ours_pid=$!
    pids+=("$ours_pid")
    if [[ -n "$peer" ]]; then
        local peer_args=(--no-sound --no-fullscreen)
        [[ "$state" != menu ]] && peer_args+=(--solo --no-time-limit)
        DISPLAY=":$peer_display" HOME="$work/home" SDL_AUDIODRIVER=dummy \
            "$peer" "${peer_args[@]}" >"$work/peer.log" 2>&1 &
        peer_pid=$!
        pids+=("$peer_pid")
    fi
    started=$(date +%s.%N)
    ours_window=$(window_of "$ours" "$ours_pid")
    [[ -n "$peer_pid" ]] && peer_window=$(window_of "$peer_display" "$peer_pid" .)
    local wait_for=$settle
    if [[ "$state" == endless ]]; then
        sleep "$(awk -v s="$started" -v now="$(date +%s.%N)" -v t="$settle" 'BEGIN { d = t - (now - s); print (d > 0 ? d : 0) }')"
        # The menu's Endless button sits at the middle of the window, 63 % of its height
        # down.
        DISPLAY=":$ours" xdotool mousemove --window "$ours_window" $((width / 2)) $((height * 63 / 100)) click 1
        wait_for=$((settle + endless_settle))
    fi
    sleep "$(awk -v s="$started" -v now="$(date +%s.%N)" -v t="$wait_for" 'BEGIN { d = t - (now - s); print (d > 0 ? d : 0) }')"
    for pid in "$ours_pid" $peer_pid; do
        kill -0 "$pid" 2>/dev/null || { echo "a game ended before the measurement:" >&2; cat "$work/game.log" "$work/peer.log" >&2 2>/dev/null; exit 1; }
    done
    drive_ours "$ours" "$ours_window" "$state" 2>/dev/null &
    drivers+=($!)
    if [[ -n "$peer_pid" ]]; then
        drive_peer "$peer_display" "$peer_window" "$state" 2>/dev/null &
        drivers+=($!)
    fi
    ours_ticks0=$(ticks_of "$ours_pid")
    [[ -n "$peer_pid" ]] && peer_ticks0=$(ticks_of "$peer_pid")
    t0=$(date +%s.%N)
    sleep "$seconds"
    ours_ticks1=$(ticks_of "$ours_pid")
    [[ -n "$peer_pid" ]] && peer_ticks1=$(ticks_of "$peer_pid")
    t1=$(date +%s.%N)
    local hz
    hz=$(getconf CLK_TCK)
    local result
    result=$(awk -v a="$ours_ticks0" -v b="$ours_ticks1" -v hz="$hz" -v t0="$t0" -v t1="$t1" -v kb="$(peak_kb_of "$ours_pid")" \
        'BEGIN { printf "%.2f %.1f", 100 * (b - a) / hz / (t1 - t0), kb / 1024 }')
    if [[ -n "$peer_pid" ]]; then
        result+=" $(awk -v a="$peer_ticks0" -v b="$peer_ticks1" -v hz="$hz" -v t0="$t0" -v t1="$t1" -v kb="$(peak_kb_of "$peer_pid")" \
            'BEGIN { printf "%.2f %.1f", 100 * (b - a) / hz / (t1 - t0), kb / 1024 }')"
    else
        result+=" - -"
    fi
    # The drivers' xdotool calls end with their shell.
    for pid in "${drivers[@]}"; do
        pkill -P "$pid" 2>/dev/null || true
        stop "$pid"
    done
    stop "$ours_pid" $peer_pid "${displays[@]}"
    local shown
    shown=$(grep -o 'scene: [A-Za-z:]*' "$work/game.log" | tail -n 1 || true)
    echo "$result ${shown#scene: }"
}

median() { # numbers → their median ("-" when there are none)
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0 || v[1] == "-") print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Pellora at $frame, the peer at its own window size; CPU of one core over ${seconds} s, median of $runs runs"
printf '| %-9s | %-12s | %-12s | %-8s | %-16s | %-16s |\n' State "Pellora CPU" "peer CPU" ratio "Pellora peak MB" "peer peak MB"
for state in "${states[@]}"; do
    : >"$work/runs"
    for ((run = 1; run <= runs; ++run)); do
        # Not in a pipeline: the run's processes are then this shell's to end on any exit.
        measure "$state" >"$work/run"
        cat "$work/run" >>"$work/runs"
        sed "s/^/  $state run $run: /" "$work/run" >&2
    done
    cpu=$(awk '{ print $1 }' "$work/runs" | median)
    peak=$(awk '{ print $2 }' "$work/runs" | median)
    peer_cpu=$(awk '{ print $3 }' "$work/runs" | median)
    peer_peak=$(awk '{ print $4 }' "$work/runs" | median)
    ratio=$(awk -v a="$cpu" -v b="$peer_cpu" 'BEGIN { if (b == "-" || b == 0) print "-"; else printf "%.2f", a / b }')
    printf '| %-9s | %-12s | %-12s | %-8s | %-16s | %-16s |\n' "$state" "$cpu %" "$peer_cpu %" "$ratio" "$peak" "$peer_peak"
done
