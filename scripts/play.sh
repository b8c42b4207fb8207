#!/usr/bin/env bash
# Builds the game for play and starts it; see usage below.
set -euo pipefail

usage() {
  cat <<'TEXT'
Usage: scripts/play.sh [zorvik|lumeth] [game options...]

Installs any missing Debian packages (scripts/install-deps.sh), builds a
release build of the games in build/release (no tests, no benchmarks) and
starts one: ZorvikCrosswords (the default) or LumethCrosswords. The options
after the game's name go to the game; `scripts/play.sh zorvik --help` lists
them. The game opens a window, so it needs a display; without one, run it
with --headless, e.g.

  scripts/play.sh zorvik --headless --frames 60 --screenshot shot.png
TEXT
}

case "${1:-}" in
  -h|--help) usage; exit 0 ;;
esac

GAME=zorvik
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then GAME="$1"; shift; fi
case "$GAME" in
  zorvik|Zorvik*) EXECUTABLE=ZorvikCrosswords ;;
  lumeth|Lumeth*) EXECUTABLE=LumethCrosswords ;;
  *) echo "play.sh: unknown game '$GAME' (zorvik or lumeth); see scripts/play.sh --help" >&2; exit 2 ;;
esac

# A windowed run needs a display: say so at once instead of running unseen.
needs_display=1
for argument in "$@"; do
  case "$argument" in
    --headless|--dump-prefs|--help|-h|--version) needs_display=0 ;;
  esac
done
if [ "$needs_display" = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "play.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game's window cannot open." >&2
  echo "Run it with --headless, e.g. scripts/play.sh $GAME --headless --frames 60 --screenshot shot.png," >&2
  echo "or start it on a desktop or under xvfb-run." >&2
  exit 2
fi

cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DCW_TESTS=OFF -DCW_BENCHMARKS=OFF
cmake --build build/release -j "$(nproc)"
exec "build/release/app/$EXECUTABLE" "$@"
