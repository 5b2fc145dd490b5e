# The throw: a rising "fwip" of filtered noise over a gliding sine.
. "$(dirname "$0")/common.sh"
sox -n -r $RATE -c 1 -b 16 "$WORK/air.wav" synth 0.22 pinknoise fade q 0.02 0.22 0.18 \
    sinc 800-5000 gain -14
sox -n -r $RATE -c 1 -b 16 "$WORK/glide.wav" synth 0.18 sine 320-880 fade q 0.01 0.18 0.12 gain -8
mix "$WORK/m.wav" "$WORK/air.wav" "$WORK/glide.wav"
sox "$WORK/m.wav" "$1" pad 0 0.08 reverb 20 50 30 gain -n -4
