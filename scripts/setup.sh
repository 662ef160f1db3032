#!/usr/bin/env bash
# Installs whatever the build needs that this Debian 12 machine lacks, then configures and
# builds into build/. Used by start.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config
          qt6-base-dev libgl-dev libsqlitecpp-dev libsqlite3-dev libcsv-dev
          libgtest-dev libbenchmark-dev
          libmdb3 mdbtools-dev
          clang libclang-rt-14-dev
          xvfb xauth fonts-dejavu-core
          desktop-file-utils appstream groff-base)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -f build/CMakeCache.txt ]; then
  cmake build >/dev/null
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j"$(nproc)"
