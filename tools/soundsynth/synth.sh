#!/usr/bin/env bash
# Builds one sound file from its recipe: the recipe (a bash script run with sox) writes a
# WAV, which lame encodes to the MP3 the game plays. Same recipe, same bytes.
#
#   synth.sh assets-src/sounds/click.sh build/assets/sounds/click.mp3
set -euo pipefail
recipe=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# -R: repeatable noise and dither, so that every run gives the same samples.
export SOX_OPTS="-R -V1"
WORK=$work bash -euo pipefail "$recipe" "$work/out.wav"
mkdir -p "$(dirname "$out")"
channels=$(soxi -c "$work/out.wav")
mode=m
if [[ $channels == 2 ]]; then
    mode=j
fi
lame --quiet --noreplaygain -m $mode -q 2 -b 128 "$work/out.wav" "$work/out.mp3"
mv "$work/out.mp3" "$out"
