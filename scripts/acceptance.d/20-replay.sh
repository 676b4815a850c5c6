#!/usr/bin/env bash
# The scripted player replays from its seed: two autoplays of seed 7, three runs each, print the
# same lines but the closing one (which holds the wall time).
set -euo pipefail
play() { "$KELVARO_EXE" --autoplay --headless --seed 7 --runs 3 2>/dev/null; }
first="$(play)"
second="$(play)"
echo "$first"
[ "$(echo "$first" | grep -c '^run ')" -eq 3 ] || { echo "seed 7 did not play three runs"; exit 1; }
if [ "$(echo "$first" | sed '$d')" != "$(echo "$second" | sed '$d')" ]; then
    echo "the second autoplay of seed 7 printed other lines:"
    echo "$second"
    exit 1
fi
