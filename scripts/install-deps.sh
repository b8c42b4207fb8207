#!/usr/bin/env bash
# Installs every Debian package the game, its tools and its tests need.
# Does nothing when all of them are present; uses apt-get as root, sudo otherwise,
# and without either says what to run as root.
set -euo pipefail

PACKAGES=(
  # toolchain, test frameworks, Debian packaging (cpack -G DEB)
  build-essential cmake pkg-config file
  libgtest-dev libgmock-dev libbenchmark-dev
  # command lines
  libcli11-dev
  # engine back end
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  # storage, downloads, JSON
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev
  # fonts, found by family name through fontconfig
  libfontconfig-dev fonts-inter fonts-comic-neue fonts-dejavu-core
  # the desktop's colour scheme (desktop portal on the session bus)
  libdbus-1-dev
  # the puzzle generator's line breaks (hyphenation patterns) and its word checks
  libhyphen-dev hyphen-en-us hyphen-de wamerican wngerman
  # the icon painter and the install test's PNG check
  libpng-dev
  # the tests' local web server (cpp-httplib) and its self-signed TLS certificate
  libcpp-httplib-dev openssl
  # validators of the desktop entries and the AppStream metadata
  desktop-file-utils appstream
  # screenshots on a desktop without a display
  xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "This user is not root and there is no sudo. Run as root:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  SUDO="sudo"
fi
echo "Installing missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
