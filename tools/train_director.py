#!/usr/bin/python3
"""Trains the run director's model, assets/GameRes/MLAgentModel/PlayerFighter.bytes, by self-play
on whole headless runs of the scripted player, and reports how well a model paces runs.

    tools/train_director.py [--seed N] [--workers W] [--kelvaro PATH] [--despite-levers]
    tools/train_director.py --evaluate [--seeds N] [--runs R] [--workers W] [--kelvaro PATH]
    tools/train_director.py --lever-check [--workers W] [--kelvaro PATH]

Needs Debian's python3-numpy (`scripts/setup --train`); the game and its tests never do. It
drives the game only through `kelvaro --autoplay --headless --director-log FILE --assets ROOT`,
so every observation it learns from is the game's own. A candidate model is played from a
temporary asset root that links to the tree's assets and holds that model (and its manifest
entry) in place of the shipped one; the random rule is played from one that holds no model.

The objective: a run should end near a depth that grows with the family,
    target(g) = min(0.85, 0.30 + 0.05 * (g - 1)) * RankNum   for generation g,
and a run's reward is -|levels passed - target(g)| / RankNum minus ACTION_COST for each action
that is not "nothing" (so the director does not flood the table with packages and shops).

Method: cross-entropy search over a small network, a linear policy over the 13 observations
normalised by the mean and spread the random rule's runs show. Each head chooses among a few of
its actions (the rest are held far below); the "nothing" row of each head is fixed at zero, so
only the rows of the other choices are searched, and in them only the weights of FEATURES.
Every candidate of a generation plays the same training seeds (common random numbers); the best
ELITE candidates set the next mean and spread.
A candidate whose head chooses a non-zero action in fewer than MIN_SHARE of its decisions pays
for it, so the search does not collapse to "always nothing". Seeds come from --seed through
numpy's generator: the same seed and the same game give the same bytes.

Before training, the lever check: the fixed policies "always help" (a package and a shop after
every fight) and "always hinder" (the strongest elite after every fight) must bracket the target
in mean depth on the training seeds; when they do not, the tool stops (exit 2) and says so: the
content must give the director stronger levers first (--despite-levers trains all the same).

The written model is loaded through the game's own loader (`kelvaro --check-content` with an
asset root holding it must report it loaded) before it replaces the shipped file and the
manifest is regenerated (tools/make_package_manifest.py).
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

import numpy as np

TREE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(TREE, "assets")
GAME_RES = os.path.join(ASSETS, "GameRes")
MODEL_LOCATION = "MLAgentModel/PlayerFighter"
MODEL_FILE = os.path.join(GAME_RES, MODEL_LOCATION + ".bytes")
DEFAULT_KELVARO = os.path.join(TREE, "build", "rel", "src", "app", "kelvaro")

OBS = 13
ACTIONS = 11
# Small beside what a help is worth: a run takes some 40 decisions, and a cost that sums past
# the deviation a help saves (0.004 did) teaches the search to leave runs to the coin.
ACTION_COST = 0.001
MIN_SHARE = 0.06
SHARE_PENALTY = 2.0

# The choices each head searches among (action 0 is "nothing").
CARD_CHOICES = [0, 8, 10]
ELITE_CHOICES = [0, 2, 10]
SHOP_CHOICES = [0, 1, 3]
HEADS = [CARD_CHOICES, ELITE_CHOICES, SHOP_CHOICES]
# The observations the search weighs: the generation (seniority), the level reached (Rank) and
# the hero's health. How deep a run ends is decided by how far it is, how far it should get and
# how close the hero is to dying; searching weights on all 13 drowned that in the noise of 30
# runs per candidate. The other observations keep weight zero (the model still reads all 13).
FEATURES = [0, 4, 11]
# The fixed policies of the lever check: (card, enemy, shop) after every fight.
ALWAYS_HELP = (8, 0, 3)
ALWAYS_HINDER = (0, 10, 0)

# Training seeds and held-out seeds never meet.
TRAIN_SEED_BASE = 1000
HELD_OUT_SEED_BASE = 900000
RUNS_PER_SEED = 10

POPULATION = 16
ELITE = 4
GENERATIONS = 12
SEEDS_PER_CANDIDATE = 3
INITIAL_SPREAD = 1.0
MIN_SPREAD = 0.05
NORMALISE_SEEDS = 8

# The goal of the report: the model's mean absolute deviation at least 20% below the random
# rule's, and every head non-zero in at least 5% of decisions.
GOAL_IMPROVEMENT = 0.20
GOAL_SHARE = 0.05


def target(gen, rank_num):
    return min(0.85, 0.30 + 0.05 * (gen - 1)) * rank_num


# --- the model file (the game's format; see src/platform/agents/PolicyModel.h) ---------------

def model_bytes(mean, scale, heads):
    """heads: a list of (weights[size x 13], bias[size]); no hidden layer."""
    out = bytearray(b"KDPM")
    out += struct.pack("<III", 1, OBS, 1)
    out += struct.pack("<%df" % OBS, *mean)
    out += struct.pack("<%df" % OBS, *scale)
    out += struct.pack("<I", 0)
    out += struct.pack("<I", len(heads))
    for weights, bias in heads:
        size = len(bias)
        out += struct.pack("<I", size)
        out += struct.pack("<%df" % (size * OBS), *np.asarray(weights, dtype=np.float32).ravel())
        out += struct.pack("<%df" % size, *np.asarray(bias, dtype=np.float32))
    return bytes(out)


def fixed_model(actions):
    """A model that gives the same three actions whatever it observes."""
    heads = []
    for action in actions:
        bias = np.full(ACTIONS, -1.0, dtype=np.float32)
        bias[action] = 1.0
        heads.append((np.zeros((ACTIONS, OBS), dtype=np.float32), bias))
    return model_bytes([0.0] * OBS, [1.0] * OBS, heads)


def parameter_count():
    return sum((len(choices) - 1) * (len(FEATURES) + 1) for choices in HEADS)


def candidate_model(theta, mean, scale):
    heads = []
    at = 0
    for choices in HEADS:
        weights = np.zeros((ACTIONS, OBS), dtype=np.float32)
        bias = np.full(ACTIONS, -1000.0, dtype=np.float32)
        bias[0] = 0.0
        for action in choices[1:]:
            row = theta[at:at + len(FEATURES) + 1]
            at += len(FEATURES) + 1
            weights[action, FEATURES] = row[:len(FEATURES)]
            bias[action] = row[len(FEATURES)]
        heads.append((weights, bias))
    return model_bytes(mean, scale, heads)


# --- playing runs --------------------------------------------------------------------------

def asset_root(folder, model, copy=False):
    """An asset root in folder that links to the tree's assets (copies them with copy: the content
    check walks the folders), with model (bytes, or None for no model) in place of the shipped one
    and the manifest to match."""
    def place(source, name):
        if not copy:
            os.symlink(source, name)
        elif os.path.isdir(source):
            shutil.copytree(source, name)
        else:
            shutil.copy2(source, name)

    for name in os.listdir(ASSETS):
        if name != "GameRes":
            place(os.path.join(ASSETS, name), os.path.join(folder, name))
    res = os.path.join(folder, "GameRes")
    os.mkdir(res)
    for name in os.listdir(GAME_RES):
        if name not in ("PackageManifest.json", "MLAgentModel"):
            place(os.path.join(GAME_RES, name), os.path.join(res, name))
    with open(os.path.join(GAME_RES, "PackageManifest.json"), encoding="utf-8") as f:
        manifest = json.load(f)
    manifest["assets"] = [a for a in manifest["assets"] if a["location"] != MODEL_LOCATION]
    if model is not None:
        os.mkdir(os.path.join(res, "MLAgentModel"))
        with open(os.path.join(res, MODEL_LOCATION + ".bytes"), "wb") as f:
            f.write(model)
        manifest["assets"].append({"location": MODEL_LOCATION, "type": "model",
                                   "file": MODEL_LOCATION + ".bytes", "size": len(model),
                                   "sha256": hashlib.sha256(model).hexdigest()})
        manifest["assets"].sort(key=lambda a: a["location"].lower())
    with open(os.path.join(res, "PackageManifest.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=2)
    return folder


def play(kelvaro, model, seed, runs):
    """Plays runs of one family from seed; gives the director log's runs as a list of dicts:
    gen, passed, rankNum, cleared, decisions, actions (a list of three-action lists), model."""
    with tempfile.TemporaryDirectory(prefix="kelvaro-director-") as folder:
        root = os.path.join(folder, "assets")
        os.mkdir(root)
        asset_root(root, model)
        log = os.path.join(folder, "director.jsonl")
        data = os.path.join(folder, "data")
        os.mkdir(data)
        done = subprocess.run([kelvaro, "--autoplay", "--headless", "--seed", str(seed), "--runs",
                               str(runs), "--assets", root, "--data-dir", data,
                               "--director-log", log],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
        if done.returncode != 0:
            tail = done.stdout.decode("utf-8", "replace").splitlines()[-5:]
            raise RuntimeError("kelvaro seed %d exited %d: %s" % (seed, done.returncode,
                                                                  " | ".join(tail)))
        result = []
        current = {"actions": [], "obs": [], "model": []}
        with open(log, encoding="utf-8") as f:
            for line in f:
                entry = json.loads(line)
                if "decision" in entry:
                    current["actions"].append(entry["actions"])
                    current["obs"].append(entry["obs"])
                    current["model"].append(entry["model"])
                else:
                    current.update({k: entry[k] for k in ("gen", "passed", "rankNum", "cleared")})
                    result.append(current)
                    current = {"actions": [], "obs": [], "model": []}
        return result


def play_many(kelvaro, jobs, workers):
    """jobs: (model, seed, runs) tuples; the answers in the same order."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        futures = [pool.submit(play, kelvaro, model, seed, runs) for model, seed, runs in jobs]
        return [f.result() for f in futures]


# --- figures -------------------------------------------------------------------------------

def figures(runs):
    """Mean reward, mean absolute deviation (levels), clear share, depth, per-run counts of
    packages, elites and shops, and each head's non-zero share of decisions."""
    deviations, rewards, depths, cleared = [], [], [], []
    counts = np.zeros(3)
    nonzero = np.zeros(3)
    decisions = 0
    for run in runs:
        dev = abs(run["passed"] - target(run["gen"], run["rankNum"]))
        actions = np.array(run["actions"], dtype=np.int64).reshape(-1, 3)
        chosen = (actions != 0).sum(axis=0)
        deviations.append(dev)
        rewards.append(-dev / max(1, run["rankNum"]) - ACTION_COST * chosen.sum())
        depths.append(run["passed"])
        cleared.append(1.0 if run["cleared"] else 0.0)
        counts += chosen
        nonzero += chosen
        decisions += len(actions)
    n = max(1, len(runs))
    return {
        "reward": float(np.mean(rewards)),
        "mad": float(np.mean(deviations)),
        "depth": float(np.mean(depths)),
        "clear": float(np.mean(cleared)),
        "per_run": (counts / n).tolist(),
        "share": (nonzero / max(1, decisions)).tolist(),
        "target": float(np.mean([target(r["gen"], r["rankNum"]) for r in runs])),
    }


def fitness(runs):
    f = figures(runs)
    shortfall = sum(max(0.0, MIN_SHARE - s) for s in f["share"])
    return f["reward"] - SHARE_PENALTY * shortfall


def flatten(results):
    return [run for family in results for run in family]


# --- the commands --------------------------------------------------------------------------

def lever_check(kelvaro, workers, seeds):
    jobs = [(fixed_model(ALWAYS_HELP), s, RUNS_PER_SEED) for s in seeds]
    jobs += [(fixed_model(ALWAYS_HINDER), s, RUNS_PER_SEED) for s in seeds]
    results = play_many(kelvaro, jobs, workers)
    help_runs = flatten(results[:len(seeds)])
    hinder_runs = flatten(results[len(seeds):])
    help_f, hinder_f = figures(help_runs), figures(hinder_runs)
    # Mean depth against mean target, generation by generation.
    ok = True
    print("lever check on %d seeds x %d runs:" % (len(seeds), RUNS_PER_SEED))
    print("  gen  target  always-help  always-hinder")
    for gen in range(1, RUNS_PER_SEED + 1):
        h = [r["passed"] for r in help_runs if r["gen"] == gen]
        d = [r["passed"] for r in hinder_runs if r["gen"] == gen]
        t = [target(r["gen"], r["rankNum"]) for r in help_runs if r["gen"] == gen]
        if not h or not d:
            continue
        print("  %3d  %6.1f  %11.1f  %13.1f" % (gen, np.mean(t), np.mean(h), np.mean(d)))
    ok = help_f["depth"] >= help_f["target"] and hinder_f["depth"] <= hinder_f["target"]
    print("  all  %6.1f  %11.1f  %13.1f  -> %s" % (help_f["target"], help_f["depth"],
                                                   hinder_f["depth"],
                                                   "brackets the target" if ok else
                                                   "does NOT bracket the target"))
    return ok, help_f, hinder_f


def normaliser(kelvaro, workers, seeds):
    """The mean and spread of the observations the random rule's runs show."""
    results = play_many(kelvaro, [(None, s, RUNS_PER_SEED) for s in seeds], workers)
    obs = np.array([o for run in flatten(results) for o in run["obs"]], dtype=np.float64)
    mean = obs.mean(axis=0)
    scale = np.maximum(obs.std(axis=0), 1.0)
    return mean.astype(np.float32), scale.astype(np.float32), figures(flatten(results))


def check_with_game(kelvaro, model):
    """The game's own loader must take the model: --check-content on an asset root holding it."""
    with tempfile.TemporaryDirectory(prefix="kelvaro-director-check-") as folder:
        root = os.path.join(folder, "assets")
        os.mkdir(root)
        asset_root(root, model, copy=True)
        done = subprocess.run([kelvaro, "--check-content", "--assets", root],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
        text = done.stdout.decode("utf-8", "replace")
        loaded = [line for line in text.splitlines() if line.startswith("director model:")]
        ok = done.returncode == 0 and any("loaded" in line and "not" not in line for line in loaded)
        return ok, text


def train(args):
    started = time.time()
    rng = np.random.default_rng(args.seed)
    kelvaro = args.kelvaro
    lever_seeds = [TRAIN_SEED_BASE + i for i in range(NORMALISE_SEEDS)]
    ok, _, _ = lever_check(kelvaro, args.workers, lever_seeds)
    if not ok:
        print("train_director: the fixed policies do not bracket the target; the content must "
              "give the director stronger levers before a model can pace runs", file=sys.stderr)
        if not args.despite_levers:
            return 2
        print("train_director: training all the same (--despite-levers)", file=sys.stderr)

    mean, scale, random_f = normaliser(kelvaro, args.workers, lever_seeds)
    print("random rule on the training seeds: mad %.2f depth %.2f (target %.2f)" %
          (random_f["mad"], random_f["depth"], random_f["target"]))
    dims = parameter_count()
    mu = np.zeros(dims)
    sigma = np.full(dims, INITIAL_SPREAD)
    best_theta, best_fit = mu.copy(), -np.inf
    next_seed = TRAIN_SEED_BASE + NORMALISE_SEEDS
    for generation in range(GENERATIONS):
        seeds = [int(s) for s in range(next_seed, next_seed + SEEDS_PER_CANDIDATE)]
        next_seed += SEEDS_PER_CANDIDATE
        thetas = [mu.copy()] + [mu + sigma * rng.standard_normal(dims)
                                for _ in range(POPULATION - 1)]
        jobs = [(candidate_model(t, mean, scale), s, RUNS_PER_SEED) for t in thetas for s in seeds]
        results = play_many(kelvaro, jobs, args.workers)
        fits = []
        for c in range(POPULATION):
            runs = flatten(results[c * len(seeds):(c + 1) * len(seeds)])
            fits.append(fitness(runs))
        order = np.argsort(-np.array(fits), kind="stable")
        elite = np.array([thetas[i] for i in order[:ELITE]])
        mu = elite.mean(axis=0)
        sigma = np.maximum(elite.std(axis=0), MIN_SPREAD)
        if fits[order[0]] > best_fit:
            best_fit, best_theta = fits[order[0]], thetas[order[0]].copy()
        top = figures(flatten(results[order[0] * len(seeds):(order[0] + 1) * len(seeds)]))
        print("generation %2d: best %.4f (mad %.2f, shares %s) mean-candidate %.4f, %.0f s" %
              (generation + 1, fits[order[0]], top["mad"],
               " ".join("%.2f" % s for s in top["share"]), fits[0], time.time() - started),
              flush=True)

    # The final mean and the best candidate seen meet on fresh training seeds; the better ships.
    seeds = list(range(next_seed, next_seed + 2 * SEEDS_PER_CANDIDATE))
    finalists = [mu, best_theta]
    jobs = [(candidate_model(t, mean, scale), s, RUNS_PER_SEED) for t in finalists for s in seeds]
    results = play_many(kelvaro, jobs, args.workers)
    fits = [fitness(flatten(results[i * len(seeds):(i + 1) * len(seeds)])) for i in range(2)]
    chosen = finalists[0] if fits[0] >= fits[1] else finalists[1]
    print("final: mean %.4f, best seen %.4f -> %s" % (fits[0], fits[1],
                                                      "mean" if fits[0] >= fits[1] else "best"))
    model = candidate_model(chosen, mean, scale)

    ok, text = check_with_game(kelvaro, model)
    if not ok:
        print(text, file=sys.stderr)
        print("train_director: the game does not load the trained model; nothing written",
              file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(MODEL_FILE), exist_ok=True)
    with open(MODEL_FILE, "wb") as f:
        f.write(model)
    subprocess.run([sys.executable, os.path.join(TREE, "tools", "make_package_manifest.py")],
                   check=True)
    print("wrote %s (%d bytes, sha256 %s) in %.0f s" % (os.path.relpath(MODEL_FILE, TREE),
                                                       len(model),
                                                       hashlib.sha256(model).hexdigest(),
                                                       time.time() - started))
    return 0


def evaluate(args):
    started = time.time()
    if not os.path.exists(MODEL_FILE):
        print("train_director: no shipped model at %s" % MODEL_FILE, file=sys.stderr)
        return 1
    with open(MODEL_FILE, "rb") as f:
        model = f.read()
    seeds = [HELD_OUT_SEED_BASE + i for i in range(args.seeds)]
    jobs = [(model, s, args.runs) for s in seeds] + [(None, s, args.runs) for s in seeds]
    results = play_many(args.kelvaro, jobs, args.workers)
    model_runs = flatten(results[:len(seeds)])
    random_runs = flatten(results[len(seeds):])
    # Once a battle screen has opened (RankNum is observed) the model must decide, never "M1".
    by_rule = sum(1 for run in model_runs for obs, model in zip(run["obs"], run["model"])
                  if obs[3] > 0 and not model)
    if by_rule:
        print("train_director: %d decisions of the model's runs came from the random rule" %
              by_rule, file=sys.stderr)
    m, r = figures(model_runs), figures(random_runs)
    print("held-out seeds %d..%d, %d runs each (%.0f s)" % (seeds[0], seeds[-1], args.runs,
                                                            time.time() - started))
    print("                 mad (levels)  clear  depth  target  packages  elites  shops"
          "  non-zero share card/enemy/shop")
    for name, f in (("shipped model", m), ("random rule", r)):
        print("  %-14s %12.2f  %5.3f  %5.2f  %6.2f  %8.2f  %6.2f  %5.2f  %s" %
              (name, f["mad"], f["clear"], f["depth"], f["target"], f["per_run"][0],
               f["per_run"][1], f["per_run"][2], " / ".join("%.3f" % s for s in f["share"])))
    improvement = 1.0 - m["mad"] / r["mad"] if r["mad"] > 0 else 0.0
    shares_ok = all(s >= GOAL_SHARE for s in m["share"])
    print("  the model's deviation is %.1f%% below the random rule's (goal %.0f%%); every head "
          "non-zero in at least %.0f%% of decisions: %s" %
          (100 * improvement, 100 * GOAL_IMPROVEMENT, 100 * GOAL_SHARE,
           "yes" if shares_ok else "no"))
    return 0 if improvement >= GOAL_IMPROVEMENT and shares_ok and not by_rule else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--evaluate", action="store_true")
    parser.add_argument("--lever-check", action="store_true")
    parser.add_argument("--despite-levers", action="store_true",
                        help="train even when the lever check fails (the best pacing the "
                             "content allows, until it gives stronger levers)")
    parser.add_argument("--seeds", type=int, default=200)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--workers", type=int, default=8)
    parser.add_argument("--kelvaro", default=DEFAULT_KELVARO)
    args = parser.parse_args()
    if not os.access(args.kelvaro, os.X_OK):
        print("train_director: no kelvaro at %s (build build/rel first)" % args.kelvaro,
              file=sys.stderr)
        return 1
    if args.evaluate:
        return evaluate(args)
    if args.lever_check:
        ok, _, _ = lever_check(args.kelvaro, args.workers,
                               [TRAIN_SEED_BASE + i for i in range(NORMALISE_SEEDS)])
        return 0 if ok else 2
    return train(args)


if __name__ == "__main__":
    sys.exit(main())
