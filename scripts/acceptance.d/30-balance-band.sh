#!/usr/bin/env bash
# The balance band over 1,000 scripted runs: seeds 1 to 100, ten generations each
# (scripts/autoplay-band prints one line per check).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/scripts/autoplay-band" "$KELVARO_EXE" 1 100 10
