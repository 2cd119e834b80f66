"""Runs a snippet program and checks that it ends well and prints what the documents say.

    run_snippet.py PROGRAM PATTERN

PATTERN is a Python regular expression that must match the whole standard output.
"""

import re
import subprocess
import sys


def main():
    program, pattern = sys.argv[1], sys.argv[2]
    run = subprocess.run([program], capture_output=True, text=True, timeout=50)
    sys.stdout.write(run.stdout)
    sys.stderr.write(run.stderr)
    if run.returncode != 0:
        print(f"FAIL: exit status {run.returncode}")
        return 1
    if not re.fullmatch(pattern, run.stdout, re.DOTALL):
        print(f"FAIL: the output does not match {pattern!r}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
