#!/usr/bin/env bash
# Builds both games for the browser and serves them; see usage below.
set -euo pipefail

usage() {
  cat <<'TEXT'
Usage: scripts/web.sh [--test] [--port N] [--no-serve]

Builds ZorvikCrosswords and LumethCrosswords as web pages in build/web/site
and serves them on http://127.0.0.1:PORT/ (default 8080) until Ctrl-C:
  http://127.0.0.1:8080/ZorvikCrosswords/   http://127.0.0.1:8080/LumethCrosswords/

The first run installs Debian's emscripten, chromium and chromium-driver
(apt-get, as root or through sudo), enables the source entries of the Debian
archive and builds the C libraries the pages link from Debian's source
packages into a cache folder outside the tree, reused on later runs:
CW_WEB_CACHE, default ~/.cache/crosswords-web (a few minutes, once).

  --test      build, then run the browser test (tests/web/browser_test.py) in
              headless Chromium at 390x844 with touch: menu, Play, a
              difficulty, typed letters, a reload; writes its screenshots to
              docs/screenshots/web/ and prints the start-up and frame figures
  --port N    serve on port N (default 8080; the test takes a free one)
  --no-serve  build only
TEXT
}

TEST=0
SERVE=1
PORT=
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --test) TEST=1 ;;
    --no-serve) SERVE=0 ;;
    --port) shift; PORT="${1:?--port needs a number}" ;;
    *) echo "web.sh: unknown option '$1'; see scripts/web.sh --help" >&2; exit 2 ;;
  esac
  shift
done

cd "$(dirname "$0")/.."
ROOT="$PWD"
source scripts/web/deps.sh
web_build_deps

# The node that runs Emscripten's tools finds Debian's JavaScript packages (acorn) there.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
BUILD=build/web
emcmake cmake -S . -B "$BUILD" -DCW_WEB=ON -DCMAKE_BUILD_TYPE=Release -DCW_WEB_PREFIX="$PREFIX" >/dev/null
cmake --build "$BUILD" -j "$JOBS"
SITE="$ROOT/$BUILD/site"
for game in ZorvikCrosswords LumethCrosswords; do
  total=0
  for file in index.html index.js index.wasm index.data; do
    total=$((total + $(stat -c %s "$SITE/$game/$file")))
  done
  gzipped=$(cat "$SITE/$game"/index.{html,js,wasm,data} | gzip -6 | wc -c)
  echo "web.sh: $game: $((total / 1024)) KiB to download ($((gzipped / 1024)) KiB gzip-compressed)"
done

if [ "$TEST" = 1 ]; then
  # A free port unless one was asked for.
  PORT="${PORT:-$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}"
  TMP="$(mktemp -d)"
  python3 -m http.server --bind 127.0.0.1 --directory "$SITE" "$PORT" >"$TMP/server.log" 2>&1 &
  SERVER=$!
  trap 'kill "$SERVER" 2>/dev/null; rm -rf "$TMP"' EXIT
  for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$PORT/')" 2>/dev/null && break
    sleep 0.1
  done
  HOME="$TMP" TMPDIR="$TMP" python3 tests/web/browser_test.py --site "http://127.0.0.1:$PORT" --shots docs/screenshots/web
  exit $?
fi

if [ "$SERVE" = 1 ]; then
  PORT="${PORT:-8080}"
  echo "web.sh: serving on http://127.0.0.1:$PORT/ZorvikCrosswords/ and http://127.0.0.1:$PORT/LumethCrosswords/ (Ctrl-C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$SITE" "$PORT"
fi
