#!/usr/bin/env python3
"""Compiles C++ files alone, as the builds without batches do, with the
flags their batch of the test build compiles them with.

The test build compiles up to eight files in one translation unit; the
compiler then holds back the warnings it gives only for the main file
(an unused constant or function at file scope, among others), so a file
can pass there and break the fuzz build or the release build, which
compile it alone. This check parses each named file alone (-fsyntax-only)
with its batch's command, warnings as errors, and names every file that
fails. Files the build does not compile are passed over.

  check-alone.py --build DIR [--jobs N] FILE...
  check-alone.py --build DIR [--jobs N] --since COMMIT
      the C++ files changed since COMMIT that still exist
"""
import argparse
import glob
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

INCLUDE = re.compile(r'^#include "(.+)"$')


def source_folder(build):
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                return os.path.realpath(line.split("=", 1)[1].strip())
    raise SystemExit(f"alone: {build} is no configured build")


def commands(build):
    """Each source file the build compiles, by its path in the source
    folder -> (command words, directory, the file the command compiles)."""
    sources = source_folder(build)
    with open(os.path.join(build, "compile_commands.json")) as data:
        entries = json.load(data)
    known = {}
    for entry in entries:
        compiled = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        words = entry.get("arguments") or shlex.split(entry["command"])
        members = [compiled]
        if os.sep + "unity" + os.sep in compiled:
            with open(compiled) as batch:
                members = [os.path.realpath(os.path.join(os.path.dirname(compiled), match.group(1)))
                           for match in map(INCLUDE.match, (line.strip() for line in batch)) if match]
        for member in members:
            known.setdefault(os.path.relpath(member, sources), (words, entry["directory"], compiled))
    return known


def alone(words, compiled):
    """The batch's command turned into a parse of one file alone."""
    out, skip = [], False
    for word in words:
        if skip:
            skip = False
            continue
        if word in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if word in ("-c", "-MD", "-MMD") or os.path.realpath(word) == compiled:
            continue
        out.append(word)
    while out and os.path.basename(out[0]) == "ccache":
        out = out[1:]
    return out + ["-fsyntax-only"]


def changed_since(commit, root):
    names = subprocess.run(["git", "diff", "--name-only", "--diff-filter=AMR", commit, "HEAD", "--", "*.cpp"],
                           cwd=root, check=True, capture_output=True, text=True).stdout.split()
    return [os.path.join(root, name) for name in names]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--since")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    root = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True,
                          check=True).stdout.strip()
    files = list(args.files)
    if args.since:
        files += changed_since(args.since, root)
    known = commands(os.path.abspath(args.build))
    chosen = set()
    for name in files:
        relative = os.path.relpath(os.path.realpath(name), root)
        if relative in known and os.path.exists(os.path.join(root, relative)):
            chosen.add(relative)

    def check(relative):
        words, directory, compiled = known[relative]
        result = subprocess.run(alone(words, compiled) + [os.path.join(root, relative)], cwd=directory,
                                capture_output=True, text=True)
        return relative, result.returncode, result.stderr

    failed = 0
    with ThreadPoolExecutor(max(1, args.jobs)) as pool:
        for relative, code, errors in pool.map(check, sorted(chosen)):
            if code != 0:
                failed += 1
                sys.stdout.write(errors)
                print(f"alone: {relative} does not compile alone")
    print(f"alone: {len(chosen)} files compiled alone, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
