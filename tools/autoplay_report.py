#!/usr/bin/env python3
"""Turns the scripted player's run lines into the balance band's figures.

Usage: tools/autoplay_report.py [--band] FILE...

Each FILE is the standard output of one `kelvaro --autoplay --seed S --runs N`. The report
prints, one line each:
  - the median share of levels passed (passed / RankNum) over the first run of every file;
  - how many runs cleared, of how many;
  - the median share of levels passed of generations 1-2 and of generations 6-10;
  - the whole set's totals.

With --band it also checks what a balanced game and a sound scripted player must show, and
exits 1 naming every figure outside it:
  - every file ends with its "autoplay:" line (no STUCK, no ERROR);
  - each run's genealogy records are one more than the run before it;
  - every run fights at least once, and every run of an heir (generation 2 on) taps skills: the
    family's first hero starts without any skill and can only come by one in the run;
  - the first runs' median share lies in 0.20-0.60;
  - at least 10 and at most 400 of 1,000 runs clear (scaled to the number of runs read);
  - generations 6-10 pass no smaller a median share than generations 1-2;
  - the totals count at least 10 of each kind, except those NOT_REACHED names with its reason.
"""

import re
import statistics
import sys

RUN_LINE = re.compile(
    r"^run (?P<k>\d+) gen (?P<gen>\d+) levels (?P<passed>\d+)/(?P<rank_num>\d+) "
    r"(?P<end>cleared|died) fights (?P<fights>\d+) skills (?P<skills>\d+) cards (?P<cards>\d+) "
    r"gold (?P<gold>-?\d+) points (?P<points>-?\d+) genes (?P<genes>\d+) "
    r"records (?P<records>\d+) time (?P<time>\d+\.\d)$")
TOTALS_LINE = re.compile(r"^totals:(?P<rest>.*)$")
LAST_LINE = re.compile(r"^autoplay: (?P<runs>\d+) runs, seed (?P<seed>\d+), ")

# The kinds the totals line counts that whole runs never reach, so a zero is right for them.
NOT_REACHED = {
    "events": "the room panel offers only the shop",
    "rests": "the room panel offers only the shop",
    "sales": "the player sells only from a full table, and it plays every usable card as it "
             "comes, so the table never fills",
}


def parse_totals(rest):
    """'rewards 3 gene purchases 1' (commas allowed) -> {'rewards': 3, 'gene purchases': 1}."""
    return {name.strip(): int(value)
            for name, value in re.findall(r"([a-z][a-z -]*?) (\d+)", rest.replace(",", " "))}


def read_file(path):
    runs, totals, finished, problems = [], {}, False, []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if m := RUN_LINE.match(line):
                run = {k: (v if k == "end" else float(v) if k == "time" else int(v))
                       for k, v in m.groupdict().items()}
                runs.append(run)
            elif m := TOTALS_LINE.match(line):
                totals = parse_totals(m.group("rest"))
            elif LAST_LINE.match(line):
                finished = True
            elif line.startswith("STUCK") or line.startswith("ERROR"):
                problems.append(f"{path}: {line}")
    if not finished:
        problems.append(f"{path}: no closing 'autoplay:' line")
    return runs, totals, problems


def share(run):
    return run["passed"] / run["rank_num"] if run["rank_num"] else 0.0


def median_or_none(values):
    return statistics.median(values) if values else None


def main(argv):
    band = "--band" in argv
    files = [a for a in argv if a != "--band"]
    if not files:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2

    all_runs, firsts, problems, totals = [], [], [], {}
    record_problems, play_problems = [], []
    for path in files:
        runs, file_totals, file_problems = read_file(path)
        problems += file_problems
        for name, value in file_totals.items():
            totals[name] = totals.get(name, 0) + value
        if runs:
            firsts.append(runs[0])
        for before, after in zip(runs, runs[1:]):
            if after["records"] != before["records"] + 1:
                record_problems.append(f"{path}: run {after['k']} has {after['records']} records after "
                                f"{before['records']}")
        for run in runs:
            if run["fights"] < 1 or (run["gen"] > 1 and run["skills"] < 1):
                play_problems.append(f"{path}: run {run['k']} fought {run['fights']} times and "
                                f"tapped {run['skills']} skills")
        all_runs += runs

    first_median = median_or_none([share(r) for r in firsts])
    cleared = sum(1 for r in all_runs if r["end"] == "cleared")
    early = median_or_none([share(r) for r in all_runs if r["gen"] <= 2])
    late = median_or_none([share(r) for r in all_runs if 6 <= r["gen"] <= 10])

    def fmt(v):
        return "none" if v is None else f"{v:.3f}"

    print(f"first runs: {len(firsts)}, median share of levels passed {fmt(first_median)}")
    print(f"cleared: {cleared} of {len(all_runs)} runs")
    print(f"median share, generations 1-2: {fmt(early)}; generations 6-10: {fmt(late)}")
    print("totals: " + ", ".join(f"{k} {v}" for k, v in totals.items()))

    if not band:
        return 0

    # One line per check, "ok" or "FAIL", so a caller can show each and a reader sees at once
    # which figure left the band; a failing check names its first few offenders.
    checks = []

    def check(name, failures):
        checks.append((name, failures))

    check("every file ends with its closing line (no STUCK, no ERROR)", problems)
    check("each run's records are one more than the run before it", record_problems)
    check("every run fights at least once, and every heir taps skills", play_problems)
    in_range = first_median is not None and 0.20 <= first_median <= 0.60
    check(f"first runs' median share {fmt(first_median)} lies in 0.20-0.60",
          [] if in_range else [f"{fmt(first_median)} over {len(firsts)} first runs"])
    low, high = 10 * len(all_runs) / 1000, 400 * len(all_runs) / 1000
    check(f"{cleared} clears of {len(all_runs)} runs lie in {low:g}-{high:g}",
          [] if low <= cleared <= high else [f"{cleared} clears"])
    later_ok = early is None or late is None or late >= early
    check(f"generations 6-10 ({fmt(late)}) pass no less than generations 1-2 ({fmt(early)})",
          [] if later_ok else [f"{fmt(late)} < {fmt(early)}"])
    check("the totals count at least 10 of each kind the game offers",
          [f"only {v} {k}" for k, v in totals.items() if k not in NOT_REACHED and v < 10])

    for name, failures in checks:
        if not failures:
            print(f"ok {name}")
            continue
        shown = "; ".join(failures[:3])
        more = f" (and {len(failures) - 3} more)" if len(failures) > 3 else ""
        print(f"FAIL {name}: {shown}{more}")
    return 1 if any(failures for _, failures in checks) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
