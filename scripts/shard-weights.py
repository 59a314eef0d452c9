#!/usr/bin/env python3
"""Writes the weights file that spreads a sharded test program's cases over its shards (tests/support/ShardPlan.h):
what each case took, read from googletest's output of a run ("[       OK ] Suite.Case (1234 ms)").

    shard-weights.py [--program NAME] LOG... > tests/e2e/shard-weights.txt

The logs are ctest's (build/default/Testing/Temporary/LastTest.log) or a test program's own output. With --program,
only the cases of ctest's entries of that program are read (its shards NAME_0, NAME_1, ...), so a log of the whole
test command serves. A case seen more than once keeps its longest time; a case that failed keeps its time too, since
a failure can come early or late.
"""
import re
import sys

CASE = re.compile(r"^\[ +(?:OK|FAILED) +\] (\S+\.\S+) \((\d+) ms\)")
ENTRY = re.compile(r"^\d+/\d+ Testing: (\S+)")


def main(arguments):
    program = None
    if arguments[:1] == ["--program"] and len(arguments) > 1:
        program = re.compile(re.escape(arguments[1]) + r"(_\d+)?")
        arguments = arguments[2:]
    paths = arguments
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    seconds = {}
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as log:
            wanted = True
            for line in log:
                entry = ENTRY.match(line)
                if entry and program:
                    wanted = program.fullmatch(entry.group(1)) is not None
                match = CASE.match(line)
                if match and wanted:
                    name, took = match.group(1), int(match.group(2)) / 1000
                    seconds[name] = max(took, seconds.get(name, 0))
    print("# What each case took in a run, in seconds, heaviest first: ctest's shards of the program spread the cases")
    print("# by these weights (tests/support/ShardPlan.h). A case not listed counts as 10 s. Written by")
    print("# scripts/shard-weights.py from a run's log; refresh it when cases are added or grow.")
    for name, took in sorted(seconds.items(), key=lambda item: (-item[1], item[0])):
        print(f"{max(1, round(took))} {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
