#!/usr/bin/python3
"""One timed run for the bench: starts a program (an argument vector, no
shell), takes the time on the monotonic clock from just before the start
until the program writes a line beginning with MARK (its report of the
first complete paint), waits for it to end and takes its peak resident
memory from the kernel (wait4's ru_maxrss, the whole life of the process).

  measure.py MARK PROGRAM [ARGUMENT...]

Prints the program's own lines, then "measure: exec-to-paint-ms N",
"measure: peak-rss-kb N" and "measure: status N". The status is the
program's; 1 when the mark never came."""

import os
import subprocess
import sys
import time


def main():
    if len(sys.argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    mark, command = sys.argv[1], sys.argv[2:]
    started = time.monotonic()
    child = subprocess.Popen(command, stdout=subprocess.PIPE)
    painted = None
    for line in child.stdout:
        if painted is None and line.startswith(mark.encode()):
            painted = (time.monotonic() - started) * 1000
        sys.stdout.write(line.decode("utf-8", "replace"))
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    print("measure: exec-to-paint-ms %.1f" % (painted if painted is not None else -1))
    print("measure: peak-rss-kb %d" % usage.ru_maxrss)
    print("measure: status %d" % child.returncode)
    return child.returncode if painted is not None else 1


if __name__ == "__main__":
    sys.exit(main())
