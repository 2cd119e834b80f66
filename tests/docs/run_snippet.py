"""Runs a snippet program and checks that it ends well and prints what the documents say.

    run_snippet.py PROGRAM PATTERN [RUNNER...]

PATTERN is a Python regular expression that must match the whole standard output. RUNNER, when
given, runs the program (Wine, for a Windows build), whose text output ends its lines with CRLF.
"""

import re
import subprocess
import sys


def main():
    program, pattern, runner = sys.argv[1], sys.argv[2], sys.argv[3:]
    run = subprocess.run(runner + [program], capture_output=True, text=True, timeout=50)
    if runner:
        run.stdout = run.stdout.replace("\r\n", "\n")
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
