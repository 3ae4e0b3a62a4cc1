#!/usr/bin/env bash
# Installs every package the game, its tools and its tests need (Debian 12). Safe to rerun.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  nlohmann-json3-dev
  libenet-dev
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev
  fonts-dejavu-core fonts-noto-color-emoji
  libinih-dev
  libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
