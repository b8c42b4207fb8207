#!/usr/bin/env bash
# Paints the style previews of the options screen from the real playing field
# (the cell-views preview tool on the first Easy puzzle of each pool) and puts
# them into assets/previews: <lang>-clue<C>-font<F>.png in the light look and
# <lang>-dark-font<F>.png in the dark look (clue style 2).
# Usage: scripts/make-previews.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build/dev}"
cmake --build "$BUILD_DIR" --target look_cellviews_preview -j "$(nproc)"
TOOL="$BUILD_DIR/tests/look/look_cellviews_preview"
OUT=assets/previews
mkdir -p "$OUT"
for lang in en de; do
  pool=$([ "$lang" = en ] && echo english || echo german)
  work="$(mktemp -d)"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$TOOL" "$work" "assets/puzzles/$pool.json" Easy 1 360 >/dev/null
  for clue in 1 2 3; do
    for font in 1 2 3; do
      cp "$work/ZorvikCrosswordsLight-clue$clue-font$font.png" "$OUT/$lang-clue$clue-font$font.png"
    done
  done
  for font in 1 2 3; do
    cp "$work/ZorvikCrosswordsDark-clue2-font$font.png" "$OUT/$lang-dark-font$font.png"
  done
  rm -rf "$work"
done
echo "Previews written to $OUT."
