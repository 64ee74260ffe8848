#!/usr/bin/env bash
# Installs every Debian 12 package Tarnwick needs to build, run, test, benchmark and fuzz.
# Safe to run again: packages already installed are skipped.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config git
  clang libclang-rt-14-dev llvm
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-image-formats-plugins
  qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei
  libturbojpeg0-dev libjpeg62-turbo-dev
  libsdl2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev
  xvfb xauth xdotool x11-utils imagemagick sox
  qt6-wayland weston
  fonts-dejavu-core fonts-dancingscript fonts-comic-neue fonts-tlwg-purisa
  fontconfig
  dpkg-dev file lintian appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=600 update
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
