# An egg settling into the board: a round "plop".
. "$(dirname "$0")/common.sh"
sox -n -r $RATE -c 1 -b 16 "$WORK/a.wav" synth 0.16 sine 820-360 fade q 0.003 0.16 0.14 gain -3
sox -n -r $RATE -c 1 -b 16 "$WORK/b.wav" synth 0.08 sine 1640-720 fade q 0.002 0.08 0.07 gain -16
mix "$WORK/m.wav" "$WORK/a.wav" "$WORK/b.wav"
sox "$WORK/m.wav" "$1" pad 0 0.06 reverb 15 50 20 gain -n -4
