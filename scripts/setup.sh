#!/usr/bin/env bash
# Installs the Debian packages Zephra needs to build, test and run. Idempotent: asks apt only
# for what is missing, and runs apt-get update only then. Works as root or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  zlib1g-dev libpng-dev libpixman-1-dev
  libfreetype-dev libharfbuzz-dev libfontconfig-dev
  libx11-dev libxext-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool xclip x11-utils xcompmgr libxrandr-dev libxfixes-dev
  libcairo2-dev python3
  libshp-dev python3-dbfread
  fonts-wine fonts-liberation2 fonts-dejavu-core
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  SUDO=(sudo)
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
