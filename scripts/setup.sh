#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Does nothing
# when all of them are already there; runs apt-get update at most once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config lld
  clang libclang-rt-14-dev
  googletest libgtest-dev libbenchmark-dev
  zlib1g-dev libxml2-dev libxml2-utils libpcre3-dev libsqlite3-dev duktape-dev sqlite3
  libxlsxwriter-dev libminizip-dev zip unzip python3-openpyxl python3-lxml libreoffice-calc-nogui
  nlohmann-json3-dev libssl-dev libcurl4-openssl-dev
  python3 python3-tinycss2 openssl nginx-light tinyproxy squid tzdata libmujs-dev nodejs
  libagg-dev libcairo2-dev libpixman-1-dev libpng-dev libjpeg-dev libtiff-dev libgif-dev python3-pil poppler-utils
  libraw-dev libraw-bin imagemagick libopenjp2-7-dev libopenjp2-tools libmng-dev
  python3-numpy
  python3-svgelements
  subversion
  libfreetype-dev libfontconfig-dev libharfbuzz-dev fonts-dejavu-core
  libgtk-3-dev xvfb xauth xclip x11-xserver-utils xdotool dbus-daemon at-spi2-core python3-pyatspi
  xserver-xorg-core xserver-xorg-video-dummy
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-plugins-base-apps gstreamer1.0-tools libwebkit2gtk-4.1-dev
  locales default-jdk
  libjansson-dev node-acorn node-terser desktop-file-utils
  libharfbuzz-bin python3-cairo libtiff-tools python3-gi gir1.2-pango-1.0
  gir1.2-gtksource-4
  cvs
)

# Optional: a benchmark's peer, skipped by the benchmark when absent, so a
# machine without it still builds and tests everything.
optional_packages=(ripgrep)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "$(id -u)" -ne 0 ]; then
  sudo=sudo
else
  sudo=
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The CVS adaptor's pserver tests serve their repository as a system user
# of their own: pserver refuses a login that maps to root.
if [ "$(id -u)" -eq 0 ] && ! id lumvcscvs >/dev/null 2>&1; then
  useradd --system lumvcscvs
fi
for p in "${optional_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$p" ||
      echo "setup: optional $p not installed"
  fi
done

# V8 comes from Debian's Node.js 18 library (libnode108, V8 10.2). Its
# package cannot be installed beside the machine's Node.js 20 (a dependency
# wants Debian's own nodejs), so the two packages are downloaded and unpacked
# into third_party/libnode/ (git-ignored) and their run-time dependencies are
# installed by name. The unpacked tree is redone when the candidate changes.
v8_runtime_deps=(libuv1 libicu72 libc-ares2 libnghttp2-14 libbrotli1 libssl3 zlib1g)
v8_missing=()
for p in "${v8_runtime_deps[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    v8_missing+=("$p")
  fi
done
if [ ${#v8_missing[@]} -gt 0 ]; then
  echo "setup: installing ${v8_missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get install -y -qq --no-install-recommends "${v8_missing[@]}"
fi
libnode_dir="$(cd "$(dirname "$0")/.." && pwd)/third_party/libnode"
libnode_version="$(apt-cache policy libnode108 2>/dev/null | sed -n 's/^ *Candidate: *//p')"
if [ -z "$libnode_version" ] || [ "$libnode_version" = "(none)" ]; then
  $sudo apt-get update -qq
  libnode_version="$(apt-cache policy libnode108 | sed -n 's/^ *Candidate: *//p')"
fi
if [ "$(cat "$libnode_dir/.version" 2>/dev/null)" != "$libnode_version" ]; then
  echo "setup: unpacking libnode108 and libnode-dev $libnode_version into $libnode_dir"
  scratch="$(mktemp -d)"
  chmod 0777 "$scratch"
  (cd "$scratch" && apt-get download -qq "libnode108=$libnode_version" "libnode-dev=$libnode_version")
  rm -rf "$libnode_dir"
  mkdir -p "$libnode_dir"
  for deb in "$scratch"/*.deb; do
    dpkg-deb -x "$deb" "$libnode_dir"
  done
  rm -rf "$scratch"
  echo "$libnode_version" >"$libnode_dir/.version"
fi

# The locale tests format in a few real locales when the system has them.
for loc in de_DE ko_KR ja_JP en_US; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf-\?8$"; then
    $sudo localedef -i "$loc" -f UTF-8 "$loc.UTF-8" >/dev/null 2>&1 || echo "setup: could not build locale $loc"
  fi
done

# A checkout of its own gets the commit message check as its commit-msg hook
# (a worktree shares the main checkout's hooks; a hook already there stays).
hooks="$(cd "$(dirname "$0")/.." && pwd)/.git/hooks"
if [ -d "${hooks%/hooks}" ] && [ ! -e "$hooks/commit-msg" ] && [ ! -L "$hooks/commit-msg" ]; then
  mkdir -p "$hooks" && ln -s ../../scripts/commit-msg "$hooks/commit-msg"
fi
