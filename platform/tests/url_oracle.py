"""The URL canonicalisation tests' oracle: urllib.parse's view of browser
mode canonicalisation for URLs with a scheme and a host, where it and the
rules agree (no "//" inside the path, which urljoin collapses; no lone
"%", which quote keeps; no blank at either end; no letters beyond ASCII
in the host, which lower() would change).

    /usr/bin/python3 url_oracle.py IN OUT

IN holds one URL a line as the hex of its UTF-8 bytes; OUT gets the
canonical form of each, the same way (the URL bench imports canonical()
to check its results). The scheme and host are lower-cased, the path's
dot segments resolved by urljoin, the unsafe characters of path and
authority escaped by quote (everything outside ASCII's printable range
and space, '"', '<', '>', '\\', '^', '`', '{', '|', '}'); the query and
the fragment stay as given. For the schemes with a host and a path, an
empty path becomes "/" and a backslash is "/".
"""
import sys
from urllib.parse import quote, urljoin, urlsplit

SAFE = "!$&'()*+,/:;=@[]%"
SPECIAL = {"http", "https", "ftp", "ws", "wss", "file"}


def canonical(url):
    head_end = min([i for i in (url.find("?"), url.find("#")) if i >= 0], default=len(url))
    head, tail = url[:head_end], url[head_end:]
    scheme, sep, rest = head.partition(":")
    scheme = scheme.lower()
    if scheme in SPECIAL:
        rest = rest.replace("\\", "/")
    parts = urlsplit(scheme + ":" + rest)
    user, at, host = parts.netloc.rpartition("@")
    path = parts.path
    if path.startswith("/"):
        path = urlsplit(urljoin("http://x", path)).path
    if not path and scheme in SPECIAL:
        path = "/"
    netloc = quote(user + at, safe=SAFE) + quote(host.lower(), safe=SAFE)
    return scheme + "://" + netloc + quote(path, safe=SAFE) + tail


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source) as lines, open(target, "w") as out:
        for line in lines:
            url = bytes.fromhex(line.strip()).decode("utf-8")
            out.write(canonical(url).encode("utf-8").hex() + "\n")


if __name__ == "__main__":
    main()
