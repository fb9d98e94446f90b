#!/usr/bin/env python3
"""Runs the CTest tests that need a display, several at a time, each on an
X server of its own.

The display tests read the screen (pictures of windows and of the root
window, real input by xdotool), so two of them must never share a server.
CTest cannot give each test its own DISPLAY, so this runner takes the tests
CTest would run (`ctest --show-only=json-v1` with the selection given) and
runs them itself: for each test a fresh Xvfb (its number chosen by the
server, -displayfd, so parallel starts never race for one), the test's
command in its working directory with its environment, its time limit, its
skip expressions; then the test's processes and its server are ended. The
longest tests (by their times in the last run) start first.

A test that fails beside others runs once more alone afterwards; one that
passes then is listed as load-sensitive and counts as passed.

It writes what CTest would leave for the checks that follow: the whole
output of every test in Testing/Temporary/LastTest.log (scripts/skips.sh
reads it) and the closing line "N% tests passed, F tests failed out of T".

  display-pass.py --build DIR [--jobs N] [-- CTEST SELECTION...]
"""
import argparse
import json
import os
import re
import signal
import subprocess
import sys
import threading
import time

SCREEN = ["-screen", "0", "1280x1024x24"]


def load_tests(build, selection):
    shown = subprocess.run(["ctest", "--show-only=json-v1", *selection], cwd=build, check=True,
                           capture_output=True, text=True).stdout
    tests = []
    for entry in json.loads(shown).get("tests", []):
        if not entry.get("command"):
            continue  # a test whose program was not built
        props = {p["name"]: p["value"] for p in entry.get("properties", [])}
        tests.append({
            "name": entry["name"],
            "command": entry["command"],
            "cwd": props.get("WORKING_DIRECTORY", build),
            "env": props.get("ENVIRONMENT", []),
            "timeout": float(props.get("TIMEOUT", 1500)),
            "skip": [re.compile(r) for r in props.get("SKIP_REGULAR_EXPRESSION", [])],
            "fail": [re.compile(r) for r in props.get("FAIL_REGULAR_EXPRESSION", [])],
            "will_fail": bool(props.get("WILL_FAIL", False)),
        })
    return tests


def cost_path(build):
    return os.path.join(build, "Testing", "Temporary", "DisplayCostData.txt")


def costs(build):
    """Each test's time in the last run, from this runner's cost file (name
    and seconds a line); unknown tests 0."""
    known = {}
    try:
        with open(cost_path(build)) as data:
            for line in data:
                parts = line.split()
                if len(parts) == 2:
                    known[parts[0]] = float(parts[1])
    except (OSError, ValueError):
        pass
    return known


def save_costs(build, known, tests, results):
    for test, (_, _, seconds) in zip(tests, results):
        known[test["name"]] = seconds
    with open(cost_path(build), "w") as data:
        for name in sorted(known):
            data.write(f"{name} {known[name]:.2f}\n")


class Server:
    """An Xvfb of its own; its display name once it has started."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", *SCREEN],
                                        pass_fds=(write,), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as answer:
            while not number.endswith(b"\n"):
                chunk = answer.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number.decode().strip()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def end_group(process):
    """The test's processes, its own children included, end with it."""
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def run_one(test):
    started = time.monotonic()
    try:
        server = Server()
    except (OSError, RuntimeError) as error:
        return "Failed", f"display-pass: no X server for the test: {error}\n", 0.0
    env = dict(os.environ)
    for item in test["env"]:
        key, _, value = item.partition("=")
        env[key] = value
    env["DISPLAY"] = server.display
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("XAUTHORITY", None)
    try:
        process = subprocess.Popen(test["command"], cwd=test["cwd"], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   start_new_session=True)
    except OSError as error:
        server.stop()
        return "Failed", f"display-pass: cannot start the test: {error}\n", 0.0
    # The output is read while the test runs, so a full pipe never stops it.
    chunks = []
    reader = threading.Thread(target=lambda: chunks.append(process.stdout.read()))
    reader.start()
    timed_out = False
    try:
        code = process.wait(test["timeout"])
    except subprocess.TimeoutExpired:
        timed_out = True
        end_group(process)
        code = process.wait()
    end_group(process)
    reader.join()
    server.stop()
    output = b"".join(chunks).decode(errors="replace")
    seconds = time.monotonic() - started
    if timed_out:
        return "Timeout", output, seconds
    if any(r.search(output) for r in test["skip"]):
        return "Skipped", output, seconds
    failed = code != 0 or any(r.search(output) for r in test["fail"])
    if test["will_fail"]:
        failed = not failed
    return ("Failed" if failed else "Passed"), output, seconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("selection", nargs="*")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    tests = load_tests(build, args.selection)
    cost = costs(build)
    order = sorted(range(len(tests)), key=lambda i: -cost.get(tests[i]["name"], 0.0))
    total = len(tests)
    results = [None] * total
    lock = threading.Lock()
    done = [0]
    queue = list(order)
    began = time.monotonic()

    def worker():
        while True:
            with lock:
                if not queue:
                    return
                index = queue.pop(0)
            status, output, seconds = run_one(tests[index])
            results[index] = (status, output, seconds)
            with lock:
                done[0] += 1
                name = tests[index]["name"]
                dots = "." * max(3, 60 - len(name))
                print(f"{done[0]:3d}/{total} Test #{index + 1}: {name} {dots} {status:>8} {seconds:8.2f} sec",
                      flush=True)
                if status in ("Failed", "Timeout"):
                    sys.stdout.write(output if output.endswith("\n") else output + "\n")
                    sys.stdout.flush()

    threads = [threading.Thread(target=worker) for _ in range(max(1, min(args.jobs, total or 1)))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()

    # A test that failed beside others runs once more alone, as the tests
    # ran before they shared the machine: one that passes then is said to
    # be sensitive to load, and counts as passed; one that fails alone too
    # fails.
    again = [i for i in range(total) if results[i][0] in ("Failed", "Timeout")] if args.jobs > 1 else []
    sensitive = []
    for index in again:
        status, output, seconds = run_one(tests[index])
        first = results[index]
        name = tests[index]["name"]
        print(f"again alone: {name} {status} {seconds:.2f} sec", flush=True)
        if status == "Passed":
            sensitive.append(name)
            note = f"display-pass: failed beside other tests, passed alone (load-sensitive)\n"
            results[index] = (status, first[1] + "\n" + note + output, first[2] + seconds)
        else:
            results[index] = (status, first[1] + "\ndisplay-pass: failed alone too\n" + output, first[2] + seconds)

    log_path = os.path.join(build, "Testing", "Temporary", "LastTest.log")
    os.makedirs(os.path.dirname(log_path), exist_ok=True)
    failed = []
    with open(log_path, "w") as log:
        log.write(f"Start testing: {time.ctime(began)}\n")
        for number, (test, (status, output, seconds)) in enumerate(zip(tests, results), 1):
            log.write(f"{number}/{total} Test: {test['name']}\n")
            log.write("Command: " + " ".join(f'"{part}"' for part in test["command"]) + "\n")
            log.write(f"Directory: {test['cwd']}\n")
            log.write("Output:\n----------------------------------------------------------\n")
            log.write(output if output.endswith("\n") or not output else output + "\n")
            log.write(f"<end of output>\nTest time = {seconds:8.2f} sec\n")
            if status == "Skipped":
                log.write("Skip regular expression found in output.\n")
            log.write(f"Test {status}.\n")
            if status in ("Failed", "Timeout"):
                failed.append(test["name"])
        log.write(f"End testing: {time.ctime()}\n")
    save_costs(build, cost, tests, results)
    passed = total - len(failed)
    share = 100 if total == 0 else int(100 * passed / total)
    print(f"\n{share}% tests passed, {len(failed)} tests failed out of {total}")
    print(f"\nTotal Test time (real) = {time.monotonic() - began:8.2f} sec")
    for name in sensitive:
        print(f"load-sensitive: {name} failed beside other tests and passed alone")
    if failed:
        print("\nThe following tests FAILED:")
        for name in failed:
            print(f"\t{name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
