# A group clears: three bright plucked notes of a major chord, one after another.
. "$(dirname "$0")/common.sh"
tone "$WORK/n1.wav" 0.00 0.35 15 pluck -12   # C6
tone "$WORK/n2.wav" 0.05 0.35 19 pluck -13   # E6
tone "$WORK/n3.wav" 0.10 0.40 22 pluck -13   # G6
tone "$WORK/s.wav" 0.10 0.30 34 sine -22    # a G7 sparkle
mix "$WORK/m.wav" "$WORK/n1.wav" "$WORK/n2.wav" "$WORK/n3.wav" "$WORK/s.wav"
sox "$WORK/m.wav" "$1" pad 0 0.3 reverb 40 50 60 trim 0 0.7 fade q 0 0.7 0.15 gain -n -3
