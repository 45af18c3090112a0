#!/usr/bin/env bash
# Makes every sound of the game with sox and writes them as small OGG files to assets/audio:
# the seven landing notes, the scream, the crash, the click, the two result jingles and the two
# music loops. The files are committed; run this again only to change a sound, then run
# tools/check_sounds.sh to measure the result (peaks, lengths, loop seams).
#
# Needs sox with its OGG writer (Debian: apt-get install sox libsox-fmt-all).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="$ROOT/assets/audio"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
RATE=44100
mkdir -p "$OUT"

SOX=(sox -q -D)
NEW=(-n -r "$RATE" -c 1 -b 32 -e floating-point)

hz() { awk -v m="$1" 'BEGIN { printf "%.4f", 440 * 2 ^ ((m - 69) / 12) }'; }
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# tone OUT MIDI SECONDS GAIN_DB TIMBRE: one note, starting at once.
tone() {
    local out=$1 f d=$3 g=$4
    f=$(hz "$2")
    case $5 in
    marimba) # a soft mallet: the fundamental rings, its fourth partial dies at once
        "${SOX[@]}" "${NEW[@]}" "$out.a.wav" synth "$d" sine "$f" fade l 0.004 "$d" "$(calc "$d - 0.004")" gain -3
        "${SOX[@]}" "${NEW[@]}" "$out.b.wav" synth "$d" sine "$(calc "$f * 4")" \
            fade l 0.002 "$(calc "$d * 0.25")" "$(calc "$d * 0.25 - 0.002")" gain -15
        "${SOX[@]}" -m -v 1 "$out.a.wav" -v 1 "$out.b.wav" "$out" gain "$g"
        rm -f "$out.a.wav" "$out.b.wav" ;;
    bell) # brighter, for the jingles and the melody over the ostinato
        "${SOX[@]}" "${NEW[@]}" "$out.a.wav" synth "$d" sine "$f" fade l 0.003 "$d" "$(calc "$d - 0.003")" gain -6
        "${SOX[@]}" "${NEW[@]}" "$out.b.wav" synth "$d" sine "$(calc "$f * 2.756")" \
            fade l 0.002 "$(calc "$d * 0.5")" "$(calc "$d * 0.5 - 0.002")" gain -10
        "${SOX[@]}" "${NEW[@]}" "$out.c.wav" synth "$d" sine "$(calc "$f * 5.404")" \
            fade l 0.001 "$(calc "$d * 0.2")" "$(calc "$d * 0.2 - 0.001")" gain -18
        "${SOX[@]}" -m -v 1 "$out.a.wav" -v 1 "$out.b.wav" -v 1 "$out.c.wav" "$out" gain "$g"
        rm -f "$out.a.wav" "$out.b.wav" "$out.c.wav" ;;
    pad) # two slightly detuned sines that swell and fade, under everything
        "${SOX[@]}" "${NEW[@]}" "$out" synth "$d" sine "$f" sine mix "$(calc "$f * 1.004")" gain -3 \
            fade h "$(calc "$d * 0.3")" "$d" "$(calc "$d * 0.45")" gain "$g" ;;
    bass)
        "${SOX[@]}" "${NEW[@]}" "$out" synth "$d" sine "$f" triangle mix "$f" gain -3 lowpass 400 \
            fade l 0.01 "$d" "$(calc "$d - 0.01")" gain "$g" ;;
    thump) # a soft low drum
        "${SOX[@]}" "${NEW[@]}" "$out" synth "$d" sine 120-45 fade l 0.002 "$d" "$(calc "$d - 0.002")" gain "$g" ;;
    shaker)
        "${SOX[@]}" "${NEW[@]}" "$out" synth "$d" whitenoise gain -12 highpass 5000 \
            fade l 0.003 "$d" "$(calc "$d - 0.003")" gain "$g" ;;
    *) echo "unknown timbre $5" >&2; exit 1 ;;
    esac
}

# mix_events EVENTS OUT: each line of EVENTS is "start midi seconds gain timbre"; the notes are
# laid out from time 0 and summed.
mix_events() {
    local events=$1 out=$2 n=0 inputs=()
    while read -r start midi d g timbre; do
        [ -z "${start:-}" ] && continue
        n=$((n + 1))
        tone "$WORK/n$n.wav" "$midi" "$d" "$g" "$timbre"
        "${SOX[@]}" "$WORK/n$n.wav" "$WORK/p$n.wav" pad "$start"
        rm -f "$WORK/n$n.wav"
        inputs+=(-v 0.5 "$WORK/p$n.wav")
    done <"$events"
    if [ "$n" -eq 1 ]; then cp "$WORK/p1.wav" "$out"; else "${SOX[@]}" -m "${inputs[@]}" "$out"; fi
    rm -f "$WORK"/p*.wav
}

# finish IN NAME PEAK_DB: trims silence at the end, sets the peak and writes the OGG.
finish() {
    "${SOX[@]}" "$1" -r "$RATE" -c 1 "$OUT/$2.ogg" reverse silence 1 0.01 -70d reverse gain -n "$3"
}

# ---- Effects ------------------------------------------------------------------------------

# Landing notes 1 to 7 rise on the major pentatonic scale from C5.
notes=(72 74 76 79 81 84 86)
for i in 1 2 3 4 5 6 7; do
    tone "$WORK/land.wav" "${notes[$((i - 1))]}" 0.9 0 marimba
    "${SOX[@]}" "$WORK/land.wav" "$WORK/land_r.wav" pad 0 0.4 reverb 25 50 40
    finish "$WORK/land_r.wav" "sfx_landing_$i" -4
done

# The scream: a cartoon wail that falls in pitch and wobbles, through a vowel-like filter.
"${SOX[@]}" "${NEW[@]}" "$WORK/scream.wav" synth 0.85 sawtooth 820-300 square mix 412-152 gain -16 \
    lowpass 2600 equalizer 750 1q +6 equalizer 1250 1.5q +4 \
    bend 0.05,200,0.1 0,-250,0.1 0,150,0.1 0,-200,0.1 0,150,0.1 \
    tremolo 9 35 fade q 0.03 0.85 0.3 pad 0 0.2 reverb 20
finish "$WORK/scream.wav" sfx_scream -4

# The crash: wooden blocks knocking down one after another over a low thud.
crash="$WORK/crash.txt"
: >"$crash"
i=0
for knock in "0.00 600" "0.07 900" "0.13 450" "0.21 750" "0.30 520" "0.41 980" "0.52 640" "0.66 480"; do
    set -- $knock
    i=$((i + 1))
    "${SOX[@]}" "${NEW[@]}" "$WORK/k$i.a.wav" synth 0.18 pinknoise gain -6 bandpass "$2" 3q fade l 0.001 0.18 0.175 gain 10
    "${SOX[@]}" "${NEW[@]}" "$WORK/k$i.b.wav" synth 0.12 sine "$(calc "$2 * 0.9")" fade l 0.001 0.12 0.118 gain -4
    "${SOX[@]}" -m -v 1 "$WORK/k$i.a.wav" -v 1 "$WORK/k$i.b.wav" "$WORK/k$i.wav" gain "$(calc "-2 * ($i % 3)")" pad "$1"
done
"${SOX[@]}" "${NEW[@]}" "$WORK/thud.wav" synth 0.5 sine 95-40 fade l 0.002 0.5 0.49
inputs=()
for k in "$WORK"/k?.wav; do inputs+=(-v 0.4 "$k"); done
"${SOX[@]}" -m "${inputs[@]}" -v 0.5 "$WORK/thud.wav" "$WORK/crash.wav" pad 0 0.3 reverb 30 50 50
finish "$WORK/crash.wav" sfx_crash -3

# The click: a short, soft tick.
"${SOX[@]}" "${NEW[@]}" "$WORK/c.a.wav" synth 0.045 sine 1700 fade l 0.001 0.045 0.043
"${SOX[@]}" "${NEW[@]}" "$WORK/c.b.wav" synth 0.012 whitenoise gain -12 highpass 3000 fade l 0.0005 0.012 0.011
"${SOX[@]}" -m -v 1 "$WORK/c.a.wav" -v 1 "$WORK/c.b.wav" "$WORK/click.wav"
finish "$WORK/click.wav" ui_click -6

# The new-record jingle: a quick bright rise to a ringing chord.
cat >"$WORK/record.txt" <<'NOTES'
0.00 72 0.6 -6 bell
0.10 76 0.6 -6 bell
0.20 79 0.6 -6 bell
0.30 84 0.7 -5 bell
0.48 88 1.6 -6 bell
0.48 84 1.6 -8 bell
0.48 79 1.6 -9 bell
0.48 60 1.6 -10 marimba
NOTES
mix_events "$WORK/record.txt" "$WORK/record.wav"
"${SOX[@]}" "$WORK/record.wav" "$WORK/record_r.wav" pad 0 0.5 reverb 35 50 60
finish "$WORK/record_r.wav" jingle_record -3

# The result jingle: three unhurried notes settling on a soft chord.
cat >"$WORK/result.txt" <<'NOTES'
0.00 79 0.9 -6 marimba
0.28 76 0.9 -6 marimba
0.56 74 0.9 -7 marimba
0.84 72 1.6 -6 marimba
0.84 64 1.6 -11 marimba
0.84 55 1.6 -12 marimba
NOTES
mix_events "$WORK/result.txt" "$WORK/result.wav"
"${SOX[@]}" "$WORK/result.wav" "$WORK/result_r.wav" pad 0 0.5 reverb 35 50 60
finish "$WORK/result_r.wav" jingle_result -5

# ---- Music --------------------------------------------------------------------------------

# Triads by chord name, as MIDI notes around middle C.
declare -A CHORD=([C]="60 64 67" [Am]="57 60 64" [F]="53 57 60" [G]="55 59 62" [Em]="52 55 59" [Dm]="50 53 57")

# loop NAME BAR_SECONDS BARS_FILE PEAK_DB: renders one bar per line of BARS_FILE
# ("chord|events" where events are written by the caller into bar files), lays the bars end to
# end, and folds the ringing tail past the end back onto the start, so the file loops without
# a seam.
loop() {
    local name=$1 bar=$2 count=$3 peak=$4 inputs=() i
    for ((i = 0; i < count; i++)); do
        mix_events "$WORK/$name.bar$i.txt" "$WORK/$name.bar$i.wav"
        "${SOX[@]}" "$WORK/$name.bar$i.wav" "$WORK/$name.barp$i.wav" pad "$(calc "$i * $bar")"
        rm -f "$WORK/$name.bar$i.wav"
        inputs+=(-v 0.5 "$WORK/$name.barp$i.wav")
    done
    "${SOX[@]}" -m "${inputs[@]}" "$WORK/$name.full.wav" pad 0 4 reverb 40 50 70
    rm -f "$WORK/$name".barp*.wav
    local samples
    samples=$(awk -v b="$bar" -v c="$count" -v r="$RATE" 'BEGIN { printf "%d", b * c * r + 0.5 }')
    "${SOX[@]}" "$WORK/$name.full.wav" "$WORK/$name.head.wav" trim 0 "${samples}s"
    "${SOX[@]}" "$WORK/$name.full.wav" "$WORK/$name.tail.wav" trim "${samples}s"
    "${SOX[@]}" -m -v 1 "$WORK/$name.head.wav" -v 1 "$WORK/$name.tail.wav" "$WORK/$name.loop.wav"
    "${SOX[@]}" "$WORK/$name.loop.wav" -r "$RATE" -c 1 -C 4 "$OUT/$name.ogg" trim 0 "${samples}s" gain -n "$peak"
}

# Lobby: 96 beats a minute, twelve bars of C Am F G, a sparse mallet tune over a pad.
lobby_chords=(C Am F G C Am F G F G C G)
lobby_tune=(
    "76 . 79 . 81 79 76 ."
    "72 . 76 . 79 . 76 ."
    "69 . 72 . 76 74 72 ."
    "74 . 79 . 76 . 74 ."
    "79 . 81 . 84 81 79 ."
    "76 . 79 . 81 . 79 76"
    "72 . 74 . 76 . 72 ."
    "74 . 76 . 79 . . ."
    "72 . 76 . 74 72 69 ."
    "71 . 74 . 79 . 76 74"
    "76 . 79 . 84 . 81 79"
    "74 . 79 . . . 74 ."
)
lobby_bar=2.5
for i in "${!lobby_chords[@]}"; do
    f="$WORK/LobbyBGM.bar$i.txt"
    : >"$f"
    read -r a b c <<<"${CHORD[${lobby_chords[$i]}]}"
    for m in $a $b $c; do echo "0 $m 3.3 -24 pad" >>"$f"; done
    echo "0 $((a - 12)) 2.2 -14 bass" >>"$f"
    echo "1.25 $((a - 12)) 1.3 -18 bass" >>"$f"
    s=0
    for m in ${lobby_tune[$i]}; do
        [ "$m" != "." ] && echo "$(calc "$s * 0.3125") $m 1.2 -12 marimba" >>"$f"
        s=$((s + 1))
    done
done
loop LobbyBGM "$lobby_bar" "${#lobby_chords[@]}" -10

# Play: 120 beats a minute, sixteen bars of Am F C G, a running mallet ostinato with a soft
# drum and shaker, and a bell tune in the second and fourth phrase.
play_chords=(Am F C G Am F C G Am F C G Am F C Em)
play_tune=(
    "" "" "" ""
    "76 . 79 . 81 . . ." "77 . 76 . 72 . . ." "76 . 79 . 84 . . ." "83 . 81 . 79 . . ."
    "" "" "" ""
    "81 . 79 . 76 . . ." "77 . 79 . 81 . . ." "84 . 81 . 79 . 76 ." "79 . . . 76 . . ."
)
play_bar=2.0
for i in "${!play_chords[@]}"; do
    f="$WORK/InGameBGM.bar$i.txt"
    : >"$f"
    read -r a b c <<<"${CHORD[${play_chords[$i]}]}"
    for m in $a $b $c; do echo "0 $m 2.6 -27 pad" >>"$f"; done
    echo "0 $((a - 12)) 1.6 -14 bass" >>"$f"
    echo "1.25 $((a - 12)) 0.7 -17 bass" >>"$f"
    s=0
    for m in $((a + 12)) $((b + 12)) $((c + 12)) $((b + 12)) $((a + 24)) $((c + 12)) $((b + 12)) $((c + 12)); do
        echo "$(calc "$s * 0.25") $m 0.6 -17 marimba" >>"$f"
        s=$((s + 1))
    done
    for beat in 0 2; do echo "$beat 36 0.3 -18 thump" >>"$f"; done
    for off in 0.25 0.75 1.25 1.75; do echo "$off 60 0.07 -30 shaker" >>"$f"; done
    s=0
    for m in ${play_tune[$i]}; do
        [ "$m" != "." ] && echo "$(calc "$s * 0.25") $m 1.0 -13 bell" >>"$f"
        s=$((s + 1))
    done
done
# The game plays this one at 0.4 of the playlist volume, so it is made louder than the lobby's.
loop InGameBGM "$play_bar" "${#play_chords[@]}" -6

echo "sounds written to $OUT"
