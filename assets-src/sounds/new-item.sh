# A new egg appears: a small rising "bloop".
. "$(dirname "$0")/common.sh"
sox -n -r $RATE -c 1 -b 16 "$WORK/a.wav" synth 0.14 sine 420-840 fade q 0.005 0.14 0.1 gain -4
sox "$WORK/a.wav" "$1" pad 0 0.08 reverb 20 50 30 gain -n -5
