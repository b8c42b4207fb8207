#!/usr/bin/env bash
# Builds the C libraries the web build links, once, from Debian's own source
# packages, with Debian's emscripten: zlib, FreeType, HarfBuzz, SDL2, SDL2_ttf,
# SDL2_image (PNG and JPEG), SDL2_mixer (WAV only) and SQLite; the JSON headers
# are Debian's nlohmann-json3-dev. Everything lands in
# CW_WEB_CACHE (default ~/.cache/crosswords-web):
#
#   src/<package>/      the unpacked source packages (apt-get source)
#   build/<package>/    their build folders
#   prefix/             headers, static libraries and CMake files of all of them
#   stamps/<package>    written when a package is installed; present = reused
#   build-times.txt     seconds each package took to build
#
# Nothing is fetched but Debian packages. Sourced by scripts/web.sh.
set -euo pipefail

CACHE="${CW_WEB_CACHE:-$HOME/.cache/crosswords-web}"
PREFIX="$CACHE/prefix"
JOBS="${CW_WEB_JOBS:-5}"

# The Debian packages the web build needs on the build machine itself: the
# compiler, the source package tools, SQLite's amalgamation tool (tcl), the
# fonts the pages bundle, and the browser the test drives.
WEB_HOST_PACKAGES=(emscripten cmake make dpkg-dev tcl python3 nlohmann-json3-dev
  fonts-dejavu-core fonts-inter fonts-comic-neue chromium chromium-driver)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"
  elif command -v sudo >/dev/null 2>&1; then sudo "$@"
  else
    echo "web.sh: needs root for: $*" >&2
    exit 1
  fi
}

web_install_host_packages() {
  local missing=()
  for p in "${WEB_HOST_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "web.sh: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get source needs deb-src entries: adds them to the main archive's entries
# of the deb822 source lists, not to the security archive's (not every mirror
# of it carries sources; the main archive's are the released versions).
web_enable_deb_src() {
  if apt-get source --print-uris libsdl2 >/dev/null 2>&1; then return 0; fi
  echo "web.sh: enabling Debian's source package entries (deb-src) of the main archive"
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    as_root python3 - "$file" <<'PY'
import sys
path = sys.argv[1]
blocks = open(path).read().split("\n\n")
for i, block in enumerate(blocks):
    lines = block.split("\n")
    uris = " ".join(l for l in lines if l.startswith("URIs:"))
    if "debian" not in uris or "security" in uris:
        continue
    blocks[i] = "\n".join("Types: deb deb-src" if l.strip() == "Types: deb" else l for l in lines)
open(path, "w").write("\n\n".join(blocks))
PY
  done
  if [ -f /etc/apt/sources.list ] && grep -qE '^deb [^ ]*debian[^ ]* bookworm ' /etc/apt/sources.list && ! grep -qE '^deb-src ' /etc/apt/sources.list; then
    as_root sh -c "grep -E '^deb [^ ]*debian[^ ]* bookworm ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >> /etc/apt/sources.list"
  fi
  as_root apt-get update -qq
}

# web_source <source package>: unpacks it under src/ once; prints its folder.
web_source() {
  local package="$1" dir="$CACHE/src/$1"
  if [ ! -d "$dir" ]; then
    mkdir -p "$dir.tmp"
    (cd "$dir.tmp" && apt-get source -qq --only-source "$package" >/dev/null 2>&1) || {
      echo "web.sh: apt-get source $package failed" >&2
      rm -rf "$dir.tmp"
      return 1
    }
    mv "$dir.tmp" "$dir"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

web_done() { [ -f "$CACHE/stamps/$1" ]; }

web_timed() {
  local name="$1"; shift
  local start end
  start=$(date +%s)
  echo "web.sh: building $name for the web"
  "$@" >"$CACHE/logs/$name.log" 2>&1 || {
    echo "web.sh: building $name failed; its log: $CACHE/logs/$name.log" >&2
    tail -n 30 "$CACHE/logs/$name.log" >&2
    exit 1
  }
  end=$(date +%s)
  echo "$name $((end - start))" >>"$CACHE/build-times.txt"
  touch "$CACHE/stamps/$name"
  echo "web.sh: $name built in $((end - start)) s"
}

web_cmake() {
  local name="$1" source="$2"; shift 2
  local build="$CACHE/build/$name"
  rm -rf "$build"
  emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$build" -j "$JOBS"
  cmake --install "$build"
}

build_zlib() {
  local src; src=$(web_source zlib)
  local build="$CACHE/build/zlib"
  rm -rf "$build" && cp -a "$src" "$build"
  (cd "$build" && emconfigure ./configure --static --prefix="$PREFIX" && emmake make -j "$JOBS" libz.a && emmake make install)
}

build_freetype() {
  web_cmake freetype "$(web_source freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$PREFIX"
}

build_harfbuzz() {
  web_cmake harfbuzz "$(web_source harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_ICU=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
}

build_sdl2() {
  web_cmake sdl2 "$(web_source libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
}

build_sdl2_ttf() {
  web_cmake sdl2_ttf "$(web_source libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
}

build_sdl2_image() {
  # PNG and JPEG only, both through the stb_image copy inside SDL2_image (PNG
  # files are also written with it): smaller than libpng, and nothing more to build.
  local formats=(BMP GIF LBM PCX PNM QOI SVG TGA XCF XPM XV AVIF JXL TIF WEBP JPG_SAVE)
  local off=()
  for format in "${formats[@]}"; do off+=("-DSDL2IMAGE_$format=OFF"); done
  web_cmake sdl2_image "$(web_source libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=ON \
    -DSDL2IMAGE_DEPS_SHARED=OFF "${off[@]}"
}

build_sdl2_mixer() {
  # The game's clips are WAV files: every decoder library is left out.
  web_cmake sdl2_mixer "$(web_source libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_DEPS_SHARED=OFF
}

build_sqlite() {
  # Debian ships the full source tree: its configure (native tools, tcl) writes
  # the one-file amalgamation, which emcc compiles on its own.
  local src; src=$(web_source sqlite3)
  local build="$CACHE/build/sqlite"
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$src/configure" --disable-tcl >/dev/null && make -j "$JOBS" sqlite3.c sqlite3.h)
  # One page, one connection: exclusive locking keeps the WAL index in memory
  # (there is no shared memory between processes to map in a browser).
  emcc -O2 -c "$build/sqlite3.c" -o "$build/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 -DSQLITE_DEFAULT_LOCKING_MODE=1
  mkdir -p "$PREFIX/lib" "$PREFIX/include"
  emar rcs "$PREFIX/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$PREFIX/include/"
}

build_json() {
  # Header-only, and the same release the desktop build uses (nlohmann-json3-dev).
  mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
  cp -r /usr/include/nlohmann "$PREFIX/include/"
  cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
}

web_build_deps() {
  web_install_host_packages
  mkdir -p "$CACHE/src" "$CACHE/build" "$CACHE/stamps" "$CACHE/logs" "$PREFIX"
  if web_done all; then return 0; fi
  web_enable_deb_src
  local package
  for package in json zlib freetype harfbuzz sdl2 sdl2_ttf sdl2_image sdl2_mixer sqlite; do
    web_done "$package" || web_timed "$package" "build_$package"
  done
  touch "$CACHE/stamps/all"
  echo "web.sh: the web libraries are in $PREFIX; seconds each took to build:"
  sed 's/^/  /' "$CACHE/build-times.txt"
}
