#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: tools/install-deps.sh [build|test|fuzz|pictures]   (each includes build, which has the
# display font, Quicksand, that the build puts beside the program and the pictures are drawn with)
set -euo pipefail

set_name=${1:-build}
packages=(build-essential cmake ninja-build pkg-config
          libgtest-dev libgmock-dev googletest libbenchmark-dev
          libsdl2-dev libfreetype-dev libfontconfig-dev libjpeg62-turbo-dev libpng-dev
          fonts-liberation2 fonts-dejavu-core fonts-quicksand)
case "$set_name" in
  build) ;;
  test) packages+=(xvfb xauth libxtst-dev) ;;
  fuzz) packages+=(xvfb xauth libxtst-dev clang libclang-rt-14-dev) ;;
  pictures) ;;
  *) echo "install-deps: unknown set '$set_name'" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
