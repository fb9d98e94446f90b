"""The Python side of the URL bench, and the check of what the
canonicaliser wrote.

    /usr/bin/python3 url_quote_side.py time URLS ROUNDS
        times urllib.parse.quote over every URL of the file (one a line,
        UTF-8), with the characters a URL keeps as they are marked safe,
        ROUNDS times; prints the seconds of each round, one a line
    /usr/bin/python3 url_quote_side.py check URLS CANONICAL
        compares CANONICAL (the canonicaliser's output, one a line) with
        the test oracle's canonical form of each URL; prints "ok" or the
        first difference (exit status 1)

Run it with Debian's interpreter, /usr/bin/python3.
"""
import os
import sys
import time
from urllib.parse import quote

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from url_oracle import canonical  # noqa: E402

SAFE = "!#$&'()*+,/:;=?@[]%~"


def read_lines(path):
    with open(path, encoding="utf-8", newline="\n") as lines:
        return lines.read().split("\n")[:-1]


def time_quote(urls, rounds):
    for _ in range(rounds):
        start = time.perf_counter()
        for url in urls:
            quote(url, safe=SAFE)
        print(f"{time.perf_counter() - start:.6f}")


def check(urls, written):
    if len(urls) != len(written):
        print(f"{len(written)} results for {len(urls)} URLs")
        return 1
    for index, (url, result) in enumerate(zip(urls, written)):
        expected = canonical(url)
        if result != expected:
            print(f"item {index}: {url!r} -> {result!r}, the oracle says {expected!r}")
            return 1
    print("ok")
    return 0


def main():
    command, path = sys.argv[1], sys.argv[2]
    urls = read_lines(path)
    if command == "time":
        time_quote(urls, int(sys.argv[3]))
        return 0
    return check(urls, read_lines(sys.argv[3]))


sys.exit(main())
