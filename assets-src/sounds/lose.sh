# The game is lost: a gentle falling "wah-wah", soft rather than harsh.
. "$(dirname "$0")/common.sh"
i=0
files=()
for semis in -2 -3 -4; do  # G4 F#4 F4
    tone "$WORK/n$i.wav" "$(calc "$i * 0.22")" 0.22 $semis triangle -10 lowpass 1800
    files+=("$WORK/n$i.wav")
    i=$((i + 1))
done
sox -n -r $RATE -c 1 -b 16 "$WORK/last.wav" synth 0.3 triangle %-5 fade q 0.01 0.3 0.2 \
    tremolo 6 40 lowpass 1500 gain -10 pad 0.66
mix "$WORK/m.wav" "${files[@]}" "$WORK/last.wav"
sox "$WORK/m.wav" "$1" pad 0 0.3 reverb 30 50 50 trim 0 0.9 fade q 0 0.9 0.12 gain -n -4
