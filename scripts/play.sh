#!/usr/bin/env bash
# Builds the game and starts it. Usage: scripts/play.sh [zorvik|lumeth] [game options...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
GAME="${1:-zorvik}"; shift || true
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)"
case "$GAME" in
  zorvik|Zorvik*) exec build/release/app/ZorvikCrosswords "$@" ;;
  lumeth|Lumeth*) exec build/release/app/LumethCrosswords "$@" ;;
  *) echo "unknown game '$GAME' (zorvik or lumeth)" >&2; exit 2 ;;
esac
