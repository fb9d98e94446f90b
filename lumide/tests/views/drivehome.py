"""The environment the driver tests run the IDE in: a home of its own
under the scratch folder (configuration, runtime, documents and data
folders), the headless back end and the bundled fonts, so that pictures
come out the same on every machine. Leak checks stay off unless the run
itself asks for them.
"""
import os

FONTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "lumcore", "tests", "fonts",
                     "fonts.conf")


def environment(home):
    for sub in ("config", "runtime", "documents", "data"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    os.chmod(os.path.join(home, "runtime"), 0o700)
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_DOCUMENTS_DIR=os.path.join(home, "documents"),
               LUM_WINDOW_BACKEND="headless", FONTCONFIG_FILE=FONTS)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    return env
