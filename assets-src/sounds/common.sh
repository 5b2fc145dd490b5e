# Shared pieces of the sound recipes: sourced by each recipe with $WORK (a scratch folder)
# set. Pitches are semitones from A4 (440 Hz): C4 is -9, C5 is 3. Times are seconds.
RATE=44100

# tone OUT START DURATION SEMITONES WAVE GAIN_DB [EFFECT ...]: one note with a short
# attack and a release over its whole length, START seconds of silence in front.
tone() {
    local out=$1 start=$2 dur=$3 semis=$4 wave=$5 gain=$6
    shift 6
    sox -n -r $RATE -c 1 -b 16 "$out" synth "$dur" "$wave" "%$semis" \
        fade q 0.004 "$dur" "$(calc "$dur * 0.85")" gain "$gain" "$@" pad "$start"
}

# mix OUT IN...: adds the inputs sample by sample (no automatic scaling).
mix() {
    local out=$1
    shift
    local args=()
    for f in "$@"; do
        args+=(-v 1 "$f")
    done
    if (($# == 1)); then
        cp "$1" "$out"
    else
        sox -m "${args[@]}" "$out"
    fi
}

# calc EXPRESSION: floating-point arithmetic.
calc() {
    awk "BEGIN { print $* }"
}
