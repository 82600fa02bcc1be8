#!/usr/bin/env python3
"""Sums up a build-step log written by tools/time_step.sh.

    tools/build_cost.py build-steps.log [--top N]

Prints the CPU time (user + system) of the whole build and of each group of
units (library, generated, tests, benchmarks, links), the heaviest units by peak
memory and by CPU time, and how many units peak above 600 MB.
"""
import argparse
import sys

LIMIT_KB = 600 * 1024


def group(output):
    if not output.endswith(".o"):
        return "links"
    if "vorek_lib.dir/Generated/" in output or "SaveRoundTripHelpers" in output:
        return "generated"
    if "vorek_tests.dir" in output:
        return "tests"
    if "bench" in output or "Benchmark.dir/" in output:
        return "benchmarks"
    return "library"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("log")
    parser.add_argument("--top", type=int, default=8)
    args = parser.parse_args()
    steps = []
    with open(args.log) as lines:
        for line in lines:
            parts = line.split(None, 3)
            if len(parts) < 4:
                continue
            try:
                steps.append((float(parts[0]), float(parts[1]), int(parts[2]), parts[3].strip()))
            except ValueError:
                print(f"skipped: {line.strip()}", file=sys.stderr)
    if not steps:
        sys.exit("no steps in the log")
    user = sum(s[0] for s in steps)
    system = sum(s[1] for s in steps)
    print(f"steps {len(steps)}: CPU {user + system:,.0f} s (user {user:,.0f} + system {system:,.0f})")
    groups = {}
    for step in steps:
        groups.setdefault(group(step[3]), []).append(step)
    for name, members in sorted(groups.items()):
        cpu = sum(s[0] + s[1] for s in members)
        worst = max(members, key=lambda s: s[2])
        print(f"  {name:10} {len(members):5} steps, CPU {cpu:8,.0f} s, mean {cpu / len(members):5.1f} s,"
              f" peak {worst[2] / 1024:6,.0f} MB ({worst[3]})")
    units = [s for s in steps if s[3].endswith(".o")]
    print(f"units over 600 MB: {sum(1 for s in units if s[2] > LIMIT_KB)} of {len(units)}")
    print("heaviest by peak memory:")
    for s in sorted(steps, key=lambda s: -s[2])[:args.top]:
        print(f"  {s[2] / 1024:6,.0f} MB {s[0] + s[1]:6.1f} s  {s[3]}")
    print("heaviest by CPU time:")
    for s in sorted(steps, key=lambda s: -(s[0] + s[1]))[:args.top]:
        print(f"  {s[0] + s[1]:6.1f} s {s[2] / 1024:6,.0f} MB  {s[3]}")


if __name__ == "__main__":
    main()
