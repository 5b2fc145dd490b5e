# The ceiling comes down: a short low rumble with a thud.
. "$(dirname "$0")/common.sh"
sox -n -r $RATE -c 1 -b 16 "$WORK/r.wav" synth 0.55 brownnoise fade q 0.03 0.55 0.35 \
    lowpass 260 tremolo 18 60 gain -6
sox -n -r $RATE -c 1 -b 16 "$WORK/t.wav" synth 0.25 sine 110-55 fade q 0.005 0.25 0.2 gain -6
mix "$WORK/m.wav" "$WORK/r.wav" "$WORK/t.wav"
sox "$WORK/m.wav" "$1" pad 0 0.05 gain -n -3
