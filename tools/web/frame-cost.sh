#!/usr/bin/env bash
# The cost of one Level frame while the player drags the aiming guide (as the native benchmark
# BM_LevelFrameWhileAiming does: a touch move every frame sweeping the usable angles), for the
# native headless player and the wasm one under node: two runs of the same script, one with many
# more frames than the other, so that start-up and the launch drop out of the difference.
# Usage: frame-cost.sh NATIVE_PLAYER WASM_PLAYER_JS
set -euo pipefail
native=$1
wasm=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The launcher's egg is at (135, 75) design points on a 540 x 960 frame; the touch stays 100
# points away from it, at 0.25 to 2.89 radians and back, 2 degrees a frame.
script() { # FRAMES
    awk -v frames="$1" 'BEGIN {
        print "frames 40"
        theta = 0.25; step = 0.0349
        printf "touch began %.3f %.3f\n", 135 - 100 * cos(theta), 75 + 100 * sin(theta)
        for (i = 0; i < frames; i++) {
            theta += step
            if (theta > 2.89 || theta < 0.25) { step = -step; theta += 2 * step }
            printf "touch moved %.3f %.3f\nframes 1\n", 135 - 100 * cos(theta), 75 + 100 * sin(theta)
        }
    }'
}
script 200 >"$work/short"
script 5200 >"$work/long"
seconds() { # PLAYER... SCRIPT
    local start end
    start=$(date +%s%N)
    "${@:1:$#-1}" --mode level --level 1 --frame 540x960 --script "${!#}" >/dev/null
    end=$(date +%s%N)
    echo $((end - start))
}
for which in native wasm; do
    if [[ $which == native ]]; then player=("$native"); else player=(node --no-experimental-fetch "$wasm"); fi
    best=""
    for run in 1 2 3; do
        short=$(seconds "${player[@]}" "$work/short")
        long=$(seconds "${player[@]}" "$work/long")
        per=$(((long - short) / 5000))
        [[ -z $best || $per -lt $best ]] && best=$per
    done
    echo "$which: $((best / 1000)).$(((best % 1000) / 100)) µs a frame (best of 3)"
done
