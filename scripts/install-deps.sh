#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing.
set -euo pipefail
packages=(cmake make g++ clang libclang-rt-14-dev ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev
          qt6-svg-dev libqt6svg6
          libgtest-dev libgmock-dev libbenchmark-dev libmimalloc-dev libdxflib-dev libudunits2-dev python3-ezdxf fonts-liberation poppler-utils desktop-file-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
