#!/usr/bin/python3
"""The order in which the device library's integer hash table lists its
keys, computed on its own from the table's rules.

    wang_hash.py < KEYS

Each input line is one table's keys, inserted in that order (decimal,
blank-separated, 32-bit signed). Each output line is the same table's keys
in listing order. The rules: Thomas Wang's 32-bit integer mix gives a key's
hash and the hash modulo the bucket count its bucket; a new key goes to the
head of its bucket's chain; a key already present keeps its place; the
table takes five buckets on the first insert and, once it holds more keys
than buckets, is rebuilt with (keys + buckets) buckets by walking the old
buckets in order, each chain from its head, and pushing every key onto the
head of its new chain. Listing walks the buckets in order, each chain from
its head.
"""

import sys

MASK = 0xFFFFFFFF


def wang_hash(key):
    key &= MASK
    key = (key + (~(key << 15) & MASK)) & MASK
    key ^= key >> 10
    key = (key + (key << 3)) & MASK
    key ^= key >> 6
    key = (key + (~(key << 11) & MASK)) & MASK
    key ^= key >> 16
    return key


def rebuild(buckets, count):
    grown = [[] for _ in range(count)]
    for chain in buckets:
        for key in chain:
            grown[wang_hash(key) % count].insert(0, key)
    return grown


def listing(keys):
    buckets = []
    count = 0
    for key in keys:
        if any(key in chain for chain in buckets):
            continue
        if not buckets:
            buckets = [[] for _ in range(5)]
        buckets[wang_hash(key) % len(buckets)].insert(0, key)
        count += 1
        if count > len(buckets):
            buckets = rebuild(buckets, count + len(buckets))
    return [key for chain in buckets for key in chain]


def main():
    for line in sys.stdin:
        keys = [int(word) for word in line.split()]
        print(" ".join(str(key) for key in listing(keys)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
