#!/usr/bin/env bash
# Lists the tests that skipped in CTest runs, one a line with the reason the
# test gave, so that a test which cannot run where it is (no accessibility
# bus, one monitor, a tool missing) says so in the run's output: CTest
# counts a program whose cases partly skipped as passed and shows no output
# for it. Given the runs on a display as well, it is also the check that
# every test needing a display ran on one: a test that skipped in the first
# run for want of a display (its reason names a display or the GTK back
# end) and that no later run ran fails the check. That is a display test
# without the CTest label "display", which the run on a display selects by.
#
#   scripts/skips.sh BUILD               the last CTest run in BUILD
#   scripts/skips.sh FIRST LATER...      CTest logs (LastTest.log) or build
#                                        folders: the run without a display,
#                                        then the runs on one
#
# Prints "skipped: <CTest test>: <case>: <reason>" for every skip of every
# run (but those of the first that a later run made good), then "never on a display: <CTest test>: <case>: <reason>" for each
# test the check finds; a CTest test that skipped as a whole (not through
# GoogleTest's cases) is named as its own case. Answers 1 when the check
# finds one, else 0.
set -euo pipefail
logs=()
for given in "$@"; do
  if [ -d "$given" ]; then
    given="$given/Testing/Temporary/LastTest.log"
  fi
  # A build without a CTest run has nothing to list.
  if [ -f "$given" ]; then
    logs+=("$given")
  elif [ ${#logs[@]} -eq 0 ]; then
    exit 0
  fi
done
[ ${#logs[@]} -gt 0 ] || exit 0
exec python3 - "${logs[@]}" <<'PY'
import re, sys

WANTS_DISPLAY = re.compile(r"display|GTK back end", re.IGNORECASE)
ENTRY = re.compile(r"^[0-9]+/[0-9]+ Test: (\S+)")
RUN = re.compile(r"^\[ RUN      \] (\S+)")
SKIPPED = re.compile(r"^\[  SKIPPED \] (\S+) \([0-9]+ ms\)$")
WHOLE_SKIP = ("Skip regular expression found in output", "Test Skipped.")


def read_run(path):
    """The entries of one CTest log: name -> (cases run, [(case, reason)],
    skipped as a whole, the first output line that names a display)."""
    entries = {}
    entry = None
    reason, want = "", False
    with open(path, errors="replace") as log:
        for line in log:
            line = line.rstrip("\n")
            match = ENTRY.match(line)
            if match:
                entry = entries.setdefault(match.group(1), [set(), [], False, ""])
                continue
            if entry is None:
                continue
            if want:
                reason, want = line, False
            match = RUN.match(line)
            if match:
                entry[0].add(match.group(1))
                reason, want = "", False
            elif line.endswith(": Skipped"):
                want = True
            elif SKIPPED.match(line):
                entry[1].append((SKIPPED.match(line).group(1), reason or "(no reason given)"))
            elif line.startswith(WHOLE_SKIP):
                entry[2] = True
            elif not entry[3] and WANTS_DISPLAY.search(line) and "display tests:" not in line:
                entry[3] = line.strip()
    return entries


runs = [read_run(path) for path in sys.argv[1:]]
later_entries = set()
later_cases = set()
for run in runs[1:]:
    for name, (cases, _, _, _) in run.items():
        later_entries.add(name)
        later_cases |= cases


def for_display(case, reason):
    return WANTS_DISPLAY.search(reason) is not None and len(runs) > 1


# A case that skipped without a display and ran on one later is not listed.
missed = []
for index, run in enumerate(runs):
    for name, (_, skips, whole, mention) in run.items():
        for case, reason in skips:
            if index == 0 and for_display(case, reason):
                if case in later_cases:
                    continue
                missed.append(f"{name}: {case}: {reason}")
            print(f"skipped: {name}: {case}: {reason}")
        if whole and not skips:
            if index == 0 and mention and len(runs) > 1:
                if name in later_entries:
                    continue
                missed.append(f"{name}: {name}: {mention}")
            print(f"skipped: {name}: {name}: {mention or '(no reason given)'}")
for line in missed:
    print(f"never on a display: {line}")
if missed:
    print("skips: these tests need a display and ran on none: give their CTest entries the label "
          "\"display\" (lum_display_test does)")
    sys.exit(1)
PY
