#!/usr/bin/env bash
# The scripted player's speed and memory (bench/autoplay_bench.cpp, one process, ten seeded
# runs): at least 500 game seconds per wall second at --dt 1/30, and at most 80 MB of peak
# resident memory at 1/30 and at 1/60. Prints the benchmark's figures.
set -euo pipefail
json="$("$KELVARO_BUILD/bench/autoplay_bench" --benchmark_format=json 2>/dev/null)"
echo "$json"
python3 -c '
import json, sys
runs = {b["name"].split("/")[1]: b for b in json.loads(sys.argv[1])["benchmarks"]}
ok = True
for step, b in sorted(runs.items()):
    if b.get("error_occurred"):
        print("dt 1/%s: %s" % (step, b.get("error_message"))); ok = False; continue
    print("dt 1/%s: %.0f game s per wall s, peak %.1f MB" % (step, b["game_per_wall"], b["peak_rss_mb"]))
    ok = ok and b["peak_rss_mb"] <= 80
ok = ok and "30" in runs and runs["30"].get("game_per_wall", 0) >= 500
sys.exit(0 if ok else 1)
' "$json"
