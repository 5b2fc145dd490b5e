# An egg bouncing off a wall: a short, muted knock.
. "$(dirname "$0")/common.sh"
sox -n -r $RATE -c 1 -b 16 "$WORK/a.wav" synth 0.12 sine 620-440 fade q 0.002 0.12 0.11 gain -4
sox -n -r $RATE -c 1 -b 16 "$WORK/b.wav" synth 0.1 triangle 310-220 fade q 0.002 0.1 0.09 gain -8
mix "$WORK/m.wav" "$WORK/a.wav" "$WORK/b.wav"
sox "$WORK/m.wav" "$1" lowpass 3000 pad 0 0.03 gain -n -6
