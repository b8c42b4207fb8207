#!/usr/bin/env bash
# Installs every Debian package the game, its tools and its tests need.
# Does nothing when all of them are present; uses apt-get as root, sudo otherwise.
set -euo pipefail

PACKAGES=(
  # toolchain and test frameworks
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  # engine back end
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  # storage, downloads, JSON
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev
  # fonts
  fonts-inter fonts-comic-neue fonts-dejavu-core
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

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
