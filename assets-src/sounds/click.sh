# A soft wooden "tok": a quick falling sine with a touch of its octave.
. "$(dirname "$0")/common.sh"
sox -n -r $RATE -c 1 -b 16 "$WORK/a.wav" synth 0.07 sine 1400-700 fade q 0.002 0.07 0.06 gain -4
sox -n -r $RATE -c 1 -b 16 "$WORK/b.wav" synth 0.05 sine 2800-1400 fade q 0.001 0.05 0.045 gain -16
mix "$WORK/m.wav" "$WORK/a.wav" "$WORK/b.wav"
sox "$WORK/m.wav" "$1" pad 0 0.02 gain -n -4
