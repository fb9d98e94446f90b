#!/usr/bin/env python3
"""The gradient model against an independent single-precision model.

Every arithmetic step is rounded to a 32-bit float, as the model computes
them. 10,000 random gradients (methods 0-9, bands, background, up to six
pegs, some sharing a position) are sent to the model's filter program; its
32-entry colour tables and ColourAt answers must equal this model's colour
for colour.

Usage: test_gradient_oracle.py PROGRAM
"""
import math
import random
import struct
import subprocess
import sys


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def bits(x):
    return '%08x' % struct.unpack('<I', struct.pack('<f', x))[0]


def channel(v):
    if not (-2147483520.0 < v < 2147483520.0):
        return 0
    return int(v) & 0xFF  # int() truncates toward zero


def pack(r, g, b):
    return channel(r) | channel(g) << 8 | channel(b) << 16


def chans(c):
    return [float(c & 0xFF), float((c >> 8) & 0xFF), float((c >> 16) & 0xFF)]


def lerp(x1, x2, p, a, b):
    return f32(f32(f32(x1 * f32(b - p)) + f32(x2 * f32(p - a))) / f32(b - a))


def frac(h):
    return f32(h - math.floor(h))


def rgb_to_hsl(c):
    r, g, b = (f32(x / 255.0) for x in chans(c))
    mx, mn = max(r, g, b), min(r, g, b)
    l = f32(f32(mx + mn) * 0.5)
    if l <= 0:
        return 0.0, 0.0, l
    d = f32(mx - mn)
    if not d > 0:
        return 0.0, 0.0, l
    s = f32(d / f32(mx + mn)) if l <= 0.5 else f32(d / f32(f32(2.0 - mx) - mn))
    rr, gg, bb = f32(f32(mx - r) / d), f32(f32(mx - g) / d), f32(f32(mx - b) / d)
    if r == mx:
        h = f32(5.0 + bb) if g == mn else f32(1.0 - gg)
    elif g == mx:
        h = f32(1.0 + rr) if b == mn else f32(3.0 - bb)
    else:
        h = f32(3.0 + gg) if r == mn else f32(5.0 - rr)
    return f32(h / 6.0), s, l


def hsl_to_rgb(h, s, l):
    q = f32(l * f32(1.0 + s)) if l <= 0.5 else f32(f32(l + s) - f32(l * s))
    if q <= 0:
        return 0
    m = f32(f32(2.0 * l) - q)
    six = f32(6.0 * h)
    if not -7.0 < six < 7.0:
        return 0
    k = int(six)
    x = f32(six - k)
    rise = f32(m + f32(f32(q - m) * x))
    fall = f32(q - f32(f32(q - m) * x))
    table = {0: (q, rise, m), 1: (fall, q, m), 2: (m, q, rise), 3: (m, fall, q), 4: (rise, m, q), 5: (q, m, fall)}
    if k not in table:
        return 0
    return pack(*(f32(v * 255.0) for v in table[k]))


def hue_target(method, h1, h2):
    if method == 5:
        return h2 if h1 <= h2 else f32(h2 + 1.0)
    if method == 6:
        return h2 if h1 >= h2 else f32(h2 - 1.0)
    u = frac(f32(h2 - h1))
    up = u <= 0.5 if method == 7 else u >= 0.5
    if up:
        return f32(h2 + 1.0) if h1 > h2 else h2
    return f32(h2 - 1.0) if h1 <= h2 else h2


def interpolate(method, c1, c2, p, a, b):
    if method == 1:
        return c1
    if method == 2:
        x, y = chans(c1), chans(c2)
        return sum(((int(x[i]) + int(y[i])) >> 1) << (8 * i) for i in range(3))
    if method == 3:
        return c2
    if a == b:
        return c1
    if method in (0, 9):
        if method == 9:
            c1, c2 = c2, c1
        if p == a:
            return c1
        if p == b:
            return c2
        x, y = chans(c1), chans(c2)
        return pack(*(lerp(x[i], y[i], p, a, b) for i in range(3)))
    if method == 4:
        t = f32(f32(p - a) / f32(b - a))
        cosine = f32(math.cos(f32(t * f32(3.1415927))))
        f = f32(f32(1.0 - cosine) * 0.5)
        g = f32(1.0 - f)
        x, y = chans(c1), chans(c2)
        return pack(*(f32(f32(f * y[i]) + f32(g * x[i])) for i in range(3)))
    h1, s1, l1 = rgb_to_hsl(c1)
    h2, s2, l2 = rgb_to_hsl(c2)
    h1, h2 = frac(h1), frac(h2)
    s = lerp(s1, s2, p, a, b)
    l = lerp(l1, l2, p, a, b)
    h = lerp(h1, hue_target(method, h1, h2), p, a, b)
    if method == 5 and h >= 1.0:
        h = f32(h - 1.0)
    elif method == 6 and h < 0.0:
        h = f32(h + 1.0)
    elif method >= 7:
        h = frac(h)
    return hsl_to_rgb(h, s, l)


class Gradient:
    def __init__(self, rng):
        self.method = rng.randrange(10)
        self.bands = rng.choice([-1, -1, -1, 2, 3, 4, 7, 16])
        self.use_background = rng.random() < 0.2
        self.background, self.start, self.end = (rng.randrange(1 << 24) for _ in range(3))
        self.pegs = []
        for _ in range(rng.randrange(7)):
            pos = f32(rng.choice([rng.random(), rng.random(), 0.0, 1.0, 0.5]))
            if self.pegs and rng.random() < 0.15:
                pos = self.pegs[-1][1]
            self.pegs.append((rng.randrange(1 << 24), pos))

    def line(self):
        head = [self.method, self.bands, int(self.use_background), self.background, self.start, self.end,
                len(self.pegs)]
        return ' '.join(map(str, head)) + ''.join(' %d %s' % (c, bits(p)) for c, p in self.pegs)

    def sorted_pegs(self):
        # Inserted one by one, each re-sort stable: shared positions keep
        # the order of insertion.
        return sorted(self.pegs, key=lambda peg: peg[1])

    def between(self, pos):
        pegs = self.sorted_pegs()
        m = self.method
        if self.bands >= 1:
            q = float(self.bands)
            pos = f32(f32(math.trunc(f32(pos * q)) / q) + f32(0.5 / q))
        if not pegs:
            return interpolate(m, self.start, self.end, pos, 0.0, 1.0)
        if pos <= pegs[0][1]:
            return interpolate(m, self.start, pegs[0][0], pos, 0.0, pegs[0][1])
        if pos > pegs[-1][1]:
            return interpolate(m, pegs[-1][0], self.end, pos, pegs[-1][1], 1.0)
        for i in range(len(pegs) - 1):
            if pegs[i][1] <= pos <= pegs[i + 1][1]:
                return interpolate(m, pegs[i][0], pegs[i + 1][0], pos, pegs[i][1], pegs[i + 1][1])
        return 0

    def expected(self):
        table = [self.between(f32(i / 32.0)) for i in range(32)]
        if self.use_background:
            table[0] = self.background
        at = []
        for k in range(8):
            pos = f32(k / 7.0)
            at.append(self.background if pos == 0.0 and self.use_background else self.between(pos))
        return table + at


def main():
    rng = random.Random(174)
    gradients = [Gradient(rng) for _ in range(10000)]
    text = ''.join(g.line() + '\n' for g in gradients)
    out = subprocess.run([sys.argv[1]], input=text, capture_output=True, text=True, check=True).stdout.splitlines()
    if len(out) != len(gradients):
        print('expected %d lines, got %d' % (len(gradients), len(out)))
        return 1
    failures = 0
    for g, line in zip(gradients, out):
        got = list(map(int, line.split()))
        want = g.expected()
        if got != want:
            failures += 1
            if failures <= 5:
                print('mismatch for: %s' % g.line())
                print('  want %s' % want)
                print('  got  %s' % got)
    print('%d of %d gradients differ' % (failures, len(gradients)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
