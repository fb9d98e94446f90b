#!/usr/bin/env python3
# Compresses the oracle corpus (each file) and a 5 MB concatenation of it
# with lumminify -Shrink and, beside it, terser with mangling on node;
# rounds interleaved, medians of wall time per MB and of peak memory.
# Outputs are checked: acorn must parse every one of both.
#   minifybench.py <lumminify> <tests dir> [rounds]
import os, resource, shutil, statistics, subprocess, sys, tempfile, time

program, tests = sys.argv[1], sys.argv[2]
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
env = dict(os.environ, NODE_PATH="/usr/share/nodejs", LANG="C")
work = tempfile.mkdtemp(prefix="lumminify-bench-")
here = os.path.dirname(os.path.abspath(__file__))

def run(args, cwd=work):
    """Wall seconds and peak resident kB of one child."""
    start = time.perf_counter()
    child = subprocess.Popen(args, cwd=cwd, env=env, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if status:
        sys.exit("failed: " + " ".join(args))
    return time.perf_counter() - start, usage.ru_maxrss

subprocess.run(["node", os.path.join(tests, "oracle", "gencorpus.js"), os.path.join(work, "src"), "320"],
               env=env, check=True)
files = sorted(f for f in os.listdir(os.path.join(work, "src")) if f.endswith(".js"))
corpus_bytes = sum(os.path.getsize(os.path.join(work, "src", f)) for f in files)
# The big input: corpus copies, each wrapped so names do not clash.
with open(os.path.join(work, "big.js"), "w") as big:
    n = 0
    while big.tell() < 5 * 1024 * 1024:
        for f in files:
            big.write("(function () {\n" + open(os.path.join(work, "src", f)).read() + "\n});\n")
        n += 1
big_bytes = os.path.getsize(os.path.join(work, "big.js"))

cases = {
    "corpus": (corpus_bytes,
               lambda: run([program, "-P", "src", "-O", "lum", "-Shrink"]),
               lambda: run(["node", os.path.join(here, "terserone.js"), "src", "ter"])),
    "5MB": (big_bytes,
            lambda: run([program, "-F", os.path.join(work, "big.js"), "-O", os.path.join(work, "big.lum.js"),
                         "-Shrink"]),
            lambda: run(["node", os.path.join(here, "terserone.js"), "big.js", "big.ter.js"])),
}
os.makedirs(os.path.join(work, "ter"), exist_ok=True)
results = {}
for r in range(rounds):
    for name, (size, ours, peer) in cases.items():
        for who, fn in (("lumminify", ours), ("terser", peer)) if r % 2 == 0 else (("terser", peer), ("lumminify", ours)):
            got = fn()
            results.setdefault((name, who), []).append(got)
check = subprocess.run(["node", "-e", """
const fs = require('fs'), acorn = require('acorn'), path = require('path');
const w = process.argv[1];
let n = 0;
for (const d of ['lum', 'ter']) for (const f of fs.readdirSync(path.join(w, d))) { acorn.parse(fs.readFileSync(path.join(w, d, f), 'utf8'), {ecmaVersion: 2020}); n++; }
for (const f of ['big.lum.js', 'big.ter.js']) { acorn.parse(fs.readFileSync(path.join(w, f), 'utf8'), {ecmaVersion: 2020}); n++; }
console.log('checked ' + n + ' outputs');
""", work], env=env, capture_output=True, text=True)
print(check.stdout.strip() or check.stderr.strip())
for name, (size, _, _) in cases.items():
    mb = size / (1024 * 1024)
    line = [f"{name} ({mb:.2f} MB)"]
    for who in ("lumminify", "terser"):
        runs = results[(name, who)]
        t = statistics.median(x[0] for x in runs)
        m = statistics.median(x[1] for x in runs)
        line.append(f"{who}: {t / mb:.3f} s/MB, peak {m / 1024:.0f} MB")
    print("  ".join(line))
lum_size = os.path.getsize(os.path.join(work, "big.lum.js"))
ter_size = os.path.getsize(os.path.join(work, "big.ter.js"))
print(f"5MB output: lumminify {lum_size} bytes, terser {ter_size} bytes")
shutil.rmtree(work)
