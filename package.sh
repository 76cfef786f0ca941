#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds Release in build-package and writes the
# Debian package build-package/korvent_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_missing_packages

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVENT_BENCH=OFF
cmake --build build-package -j "$(nproc)"
(cd build-package && cpack -G DEB)
ls build-package/korvent_*.deb
