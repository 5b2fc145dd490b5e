# The game music: 16 bars at 100 beats a minute (38.4 s), a gentle plucked arpeggio over
# soft pads and a round bass, with a bell-like tune in the second and fourth phrase. The reverb tail of the last bar is folded back onto the
# start, so the loop point is seamless.
. "$(dirname "$0")/common.sh"
BEAT=0.6
BAR=2.4
# Chord tones per bar, semitones from A4, lowest first.
CHORDS=(
    "-9 -5 -2" "-12 -9 -5" "-16 -12 -9" "-14 -10 -7"   # C  Am F  G
    "-9 -5 -2" "-12 -9 -5" "-7 -4 0"    "-14 -10 -7"   # C  Am Dm G
    "-16 -12 -9" "-14 -10 -7" "-5 -2 2" "-12 -9 -5"    # F  G  Em Am
    "-16 -12 -9" "-14 -10 -7" "-9 -5 -2" "-9 -5 -2"    # F  G  C  C
)
# A bell-like tune over the second and fourth phrase: "bar beat beats semitones".
MELODY=(
    "4 0 1 7" "4 1 1 10" "4 2 1 7" "4 3 1 3"      # E G E C
    "5 0 2 3" "5 2 1 7" "5 3 1 12"                # C E A
    "6 0 2 8" "6 2 1 12" "6 3 1 8"                # F A F
    "7 0 2 5" "7 2 2 2"                           # D B
    "12 0 1 12" "12 1 1 10" "12 2 1 8" "12 3 1 12" # A G F A
    "13 0 2 10" "13 2 2 5"                        # G D
    "14 0 1 7" "14 1 1 10" "14 2 2 15"            # E G C
    "15 0 4 3"                                    # C
)
# Arpeggio: eighth notes as (chord tone, octave) pairs.
PATTERN=("0 1" "1 1" "2 1" "0 2" "1 2" "2 1" "0 2" "1 1")

bar() {
    local n=$1 dir=$WORK/bar$1
    mkdir -p "$dir"
    read -r a b c <<<"${CHORDS[$n]}"
    local tones=($a $b $c) files=() i=0
    for step in "${PATTERN[@]}"; do
        read -r t o <<<"$step"
        local semis=$((tones[t] + 12 * o - 12))
        tone "$dir/arp$i.wav" "$(calc "$i * $BEAT / 2")" 0.9 $semis pluck -15 lowpass 4500
        files+=("$dir/arp$i.wav")
        i=$((i + 1))
    done
    for beat in 0 2; do
        tone "$dir/bass$beat.wav" "$(calc "$beat * $BEAT")" 1.1 $((a - 12)) triangle -11 lowpass 600
        files+=("$dir/bass$beat.wav")
    done
    for t in $a $b $c; do
        sox -n -r $RATE -c 1 -b 16 "$dir/pad$t.wav" synth $BAR sine "%$t" \
            fade h 0.5 $BAR 0.9 tremolo 0.8 20 gain -24
        files+=("$dir/pad$t.wav")
    done
    tone "$dir/bell.wav" 0 1.6 $((c + 24)) sine -27
    files+=("$dir/bell.wav")
    local m=0
    for note in "${MELODY[@]}"; do
        read -r mbar beat beats semis <<<"$note"
        if ((mbar == n)); then
            tone "$dir/tune$m.wav" "$(calc "$beat * $BEAT")" "$(calc "$beats * $BEAT")" \
                $semis sine -16 tremolo 5 12
            files+=("$dir/tune$m.wav")
            m=$((m + 1))
        fi
    done
    mix "$dir/mix.wav" "${files[@]}"
    sox "$dir/mix.wav" "$WORK/bar$n.wav" pad "$(calc "$n * $BAR")"
}

for n in "${!CHORDS[@]}"; do
    bar $n &
done
wait
bars=()
for n in "${!CHORDS[@]}"; do
    bars+=("$WORK/bar$n.wav")
done
mix "$WORK/song.wav" "${bars[@]}"

LENGTH=$(calc "${#CHORDS[@]} * $BAR")
sox "$WORK/song.wav" -c 2 "$WORK/wet.wav" pad 0 3 reverb 45 50 80 100 0 0
sox "$WORK/wet.wav" "$WORK/body.wav" trim 0 "$LENGTH"
sox "$WORK/wet.wav" "$WORK/tail.wav" trim "$LENGTH"
mix "$WORK/loop.wav" "$WORK/body.wav" "$WORK/tail.wav"
# 5 ms fades at the loop point: inaudible where the player loops without a gap, and no
# click where an MP3 decoder keeps the encoder's few milliseconds of silence.
sox "$WORK/loop.wav" "$1" trim 0 "$LENGTH" fade q 0.005 "$LENGTH" 0.005 gain -n -5
