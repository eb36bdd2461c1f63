#!/usr/bin/env bash
# Installs every Debian package Vellocrest needs to build, run and test.
# Idempotent: apt-get update runs only when a package is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libimgui-dev libglfw3-dev libgl-dev libfreetype-dev libfontconfig-dev fonts-noto-cjk fonts-dejavu-core
  libcurl4-openssl-dev nlohmann-json3-dev libstb-dev
  libcairo2-dev libpango1.0-dev libsecret-1-dev gnome-keyring dbus-daemon
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth libgl1-mesa-dri xdg-utils python3 zenity xclip libxtst-dev xdotool
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
