"""Converts a file with LibreOffice Calc, the second reader of what the
export writes, and prints the path of the converted file.

    /usr/bin/python3 soffice_convert.py {csv|xlsx} [--html] INPUT OUTDIR

  csv    UTF-8 text, fields split by commas and quoted with double quotes
         (filter options 44,34,76: the plain "csv" writes a legacy code
         page); only the first sheet.
  xlsx   an Open XML workbook, for xlsx_dump.py.
  --html read INPUT as an HTML table ("HTML (StarCalc)"), whatever its
         name ends with; without it LibreOffice tells by the content.

The converted file is OUTDIR/<INPUT's name without its extension>.<csv or
xlsx>; OUTDIR must not be INPUT's folder when both end alike.

Each run gets a profile of its own in a temporary HOME, removed after it,
so no run sees another's settings or a stale lock of a profile. Runs wait
for each other on a lock file in the temporary folder: one LibreOffice at a
time, which its start-up needs. A run that outlives LUM_SOFFICE_TIMEOUT
seconds (120 unless set) is killed with its children.

Exit status: 0 with the path on stdout; 77 when LibreOffice is not installed
(the callers skip); 2 with the reason on stderr when the conversion fails.
"""
import fcntl
import os
import shutil
import signal
import subprocess
import sys
import tempfile

SKIP = 77
FAIL = 2
TARGETS = {
    "csv": ("csv", "csv:Text - txt - csv (StarCalc):44,34,76"),
    "xlsx": ("xlsx", "xlsx:Calc MS Excel 2007 XML"),
}


def find_soffice():
    for candidate in ("/usr/bin/soffice", "/usr/lib/libreoffice/program/soffice"):
        if os.access(candidate, os.X_OK):
            return candidate
    return shutil.which("soffice")


def lock_path():
    return os.path.join(tempfile.gettempdir(), f"lum-soffice-{os.getuid()}.lock")


def run_locked(command, env, timeout):
    """Runs the command under the lock in a session of its own; on time-out
    the whole session goes, LibreOffice's helper processes with it."""
    with open(lock_path(), "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        try:
            output, _ = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            raise
        return process.returncode, output.decode("utf-8", "replace")


def main(argv):
    args = argv[1:]
    html = "--html" in args
    args = [arg for arg in args if arg != "--html"]
    if len(args) != 3 or args[0] not in TARGETS:
        print("usage: soffice_convert.py {csv|xlsx} [--html] INPUT OUTDIR", file=sys.stderr)
        return FAIL
    target, source, outdir = args
    soffice = find_soffice()
    if not soffice:
        print("LibreOffice (soffice) is not installed", file=sys.stderr)
        return SKIP
    if not os.path.isfile(source):
        print(f"no such file: {source}", file=sys.stderr)
        return FAIL
    extension, convert_to = TARGETS[target]
    source = os.path.abspath(source)
    outdir = os.path.abspath(outdir)
    os.makedirs(outdir, exist_ok=True)
    result = os.path.join(outdir, os.path.splitext(os.path.basename(source))[0] + "." + extension)
    if result == source:
        print("the converted file would replace its source: give another OUTDIR", file=sys.stderr)
        return FAIL
    if os.path.exists(result):
        os.remove(result)

    home = tempfile.mkdtemp(prefix="lum-soffice-home-")
    try:
        env = dict(os.environ, HOME=home, TMPDIR=home)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        command = [soffice, f"-env:UserInstallation=file://{home}/profile", "--headless", "--norestore",
                   "--nologo", "--nodefault", "--nolockcheck"]
        if html:
            command.append("--infilter=HTML (StarCalc)")
        command += ["--convert-to", convert_to, "--outdir", outdir, source]
        timeout = float(os.environ.get("LUM_SOFFICE_TIMEOUT", "120"))
        try:
            status, output = run_locked(command, env, timeout)
        except subprocess.TimeoutExpired:
            print(f"soffice took longer than {timeout:g} s converting {source}", file=sys.stderr)
            return FAIL
    finally:
        shutil.rmtree(home, ignore_errors=True)
    if status != 0 or not os.path.isfile(result):
        print(f"soffice did not convert {source} (status {status}):\n{output}", file=sys.stderr)
        return FAIL
    print(result)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
