#!/usr/bin/python3
"""Compares two builds' benchmarks run in turns on the same machine.

Each round runs the earlier build's zel_bench, then the later one's, each with the same
filter and one repetition; after RUNS rounds every benchmark both builds have gets the median
of its RUNS timings on each side and the ratio later / earlier. Running in turns means a
change in the machine's load meets both builds alike.

    bench/compare.py EARLIER_BENCH LATER_BENCH [--runs 5] [--filter REGEX]
                     [--same LATER_NAME=EARLIER_NAME ...] [--limit 1.10]

--same pairs a benchmark that was renamed or given an argument, e.g.
BM_RefreshDense/buttons:91=BM_RefreshDense. The exit status is 1 when a ratio is above
--limit, 2 when a run fails. Run it under xvfb-run when there is no display, so that the
benchmarks that present to a real window are compared too.
"""

import argparse
import json
import subprocess
import sys

UNIT_TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def median(values):
    ordered = sorted(values)
    mid = len(ordered) // 2
    return ordered[mid] if len(ordered) % 2 else (ordered[mid - 1] + ordered[mid]) / 2


def run_once(binary, bench_filter):
    """Real time in microseconds of each benchmark of one run, by name."""
    command = [binary, "--benchmark_format=json", f"--benchmark_filter={bench_filter}"]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        sys.stderr.write(done.stderr)
        sys.exit(f"compare: {binary} failed with status {done.returncode}")
    times = {}
    for b in json.loads(done.stdout)["benchmarks"]:
        if b.get("error_occurred") or b.get("run_type", "iteration") != "iteration":
            continue
        times[b["name"]] = b["real_time"] * UNIT_TO_US[b.get("time_unit", "ns")]
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("earlier")
    parser.add_argument("later")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--filter", default=".")
    parser.add_argument("--same", action="append", default=[])
    parser.add_argument("--limit", type=float, default=1.10)
    args = parser.parse_args()
    same = dict(pair.split("=", 1) for pair in args.same)

    earlier, later = {}, {}
    for round_number in range(1, args.runs + 1):
        print(f"round {round_number} of {args.runs}", file=sys.stderr)
        for name, us in run_once(args.earlier, args.filter).items():
            earlier.setdefault(name, []).append(us)
        for name, us in run_once(args.later, args.filter).items():
            later.setdefault(same.get(name, name), []).append(us)

    worst = 0.0
    print(f"{'benchmark':32} {'earlier us':>12} {'later us':>12} {'ratio':>7}")
    for name in sorted(set(earlier) & set(later)):
        before, after = median(earlier[name]), median(later[name])
        ratio = after / before
        worst = max(worst, ratio)
        flag = "  OVER" if ratio > args.limit else ""
        print(f"{name:32} {before:12.2f} {after:12.2f} {ratio:7.3f}{flag}")
    for name in sorted(set(earlier) ^ set(later)):
        side = "earlier" if name in earlier else "later"
        print(f"{name:32} only in the {side} build")
    print(f"worst ratio {worst:.3f} (limit {args.limit:.2f})")
    return 1 if worst > args.limit else 0


if __name__ == "__main__":
    sys.exit(main())
