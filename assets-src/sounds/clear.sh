# The board is cleared: a cheerful run up a major chord ending on a held bell.
. "$(dirname "$0")/common.sh"
files=()
i=0
for semis in 3 7 10 15 19; do  # C5 E5 G5 C6 E6
    tone "$WORK/n$i.wav" "$(calc "$i * 0.08")" 0.4 $semis pluck -12
    files+=("$WORK/n$i.wav")
    i=$((i + 1))
done
tone "$WORK/bell.wav" 0.40 0.45 22 sine -10 tremolo 7 30   # G6
tone "$WORK/bell2.wav" 0.40 0.45 27 sine -18               # C7
mix "$WORK/m.wav" "${files[@]}" "$WORK/bell.wav" "$WORK/bell2.wav"
sox "$WORK/m.wav" "$1" pad 0 0.4 reverb 40 50 70 trim 0 0.85 fade q 0 0.85 0.2 gain -n -3
