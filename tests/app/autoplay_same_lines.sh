#!/bin/sh
# Two autoplay outputs of one seed: the same run and totals lines, of the expected shape, and a
# closing line each.
set -e
a="$1"
b="$2"
lines() { grep -E '^(run |totals: )' "$1"; }
lines "$a" > "$a.lines"
lines "$b" > "$b.lines"
test -s "$a.lines" || { echo "no run lines in $a"; exit 1; }
grep -Eq '^run 1 gen [0-9]+ levels [0-9]+/[0-9]+ (cleared|died) fights [0-9]+ skills [0-9]+ cards [0-9]+ gold [0-9]+ points [0-9]+ genes [0-9]+ records [0-9]+ time [0-9]+\.[0-9]$' "$a.lines" \
    || { echo "the run line has another shape:"; cat "$a.lines"; exit 1; }
grep -q '^totals: rewards ' "$a.lines" || { echo "no totals line in $a"; exit 1; }
for f in "$a" "$b"; do
    tail -n 1 "$f" | grep -Eq '^autoplay: 1 runs, seed 7, game [0-9.]+ s, wall [0-9.]+ s, speed [0-9]+x$' \
        || { echo "no closing line at the end of $f"; tail -n 3 "$f"; exit 1; }
done
diff "$a.lines" "$b.lines"
