#!/usr/bin/env bash
# Measures the game's sounds instead of listening to them: the length, the peak and the loudness
# of every file under assets/audio, and for the two music loops whether the end joins the start
# without a seam (no jump in the wave, no step in loudness). Exits non-zero when a file clips
# (a peak at 0 dBFS), a loop is outside 20 to 40 seconds, or a loop has a seam.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
DIR="$ROOT/assets/audio"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
status=0

printf '%-22s %8s %9s %9s\n' file seconds "peak dB" "rms dB"
for f in "$DIR"/*.ogg; do
    name=$(basename "$f" .ogg)
    stats=$(sox "$f" -n stats 2>&1)
    peak=$(awk '/^Pk lev dB/ { print $4 }' <<<"$stats")
    rms=$(awk '/^RMS lev dB/ { print $4 }' <<<"$stats")
    seconds=$(soxi -D "$f")
    printf '%-22s %8.2f %9s %9s\n' "$name" "$seconds" "$peak" "$rms"
    if awk -v p="$peak" 'BEGIN { exit !(p >= -0.1) }'; then
        echo "  CLIPS: peak at 0 dBFS" >&2
        status=1
    fi
done

for loop in LobbyBGM InGameBGM; do
    sox "$DIR/$loop.ogg" -b 16 "$WORK/$loop.wav"
    python3 - "$WORK/$loop.wav" "$loop" <<'PY' || status=1
import array, math, sys, wave
path, name = sys.argv[1], sys.argv[2]
with wave.open(path) as w:
    rate = w.getframerate()
    data = array.array("h", w.readframes(w.getnframes()))
seconds = len(data) / rate
steps = sorted(abs(data[i + 1] - data[i]) for i in range(0, len(data) - 1, 7))
typical = steps[int(len(steps) * 0.999)]
jump = abs(data[0] - data[-1])
def rms(part):
    return 20 * math.log10(max(1e-9, math.sqrt(sum(x * x for x in part) / len(part)) / 32768))
# The join must sound like the bar line in the middle of the loop (both loops have an even
# number of bars): the same loudness just before it and just after it.
quarter = rate // 4
mid = len(data) // 2
end_db, start_db = rms(data[-quarter:]), rms(data[:quarter])
mid_end_db, mid_start_db = rms(data[mid - quarter:mid]), rms(data[mid:mid + quarter])
print(f"{name}: {seconds:.2f} s, seam jump {jump} (99.9% of steps <= {typical}); "
      f"loudness around the join {end_db:.1f} | {start_db:.1f} dB, around the middle bar line "
      f"{mid_end_db:.1f} | {mid_start_db:.1f} dB")
ok = (20 <= seconds <= 40 and jump <= typical and abs(end_db - mid_end_db) < 3
      and abs(start_db - mid_start_db) < 3)
if not ok:
    print(f"  {name}: LOOP PROBLEM", file=sys.stderr)
sys.exit(0 if ok else 1)
PY
done
exit $status
