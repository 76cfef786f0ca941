#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_missing_packages

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
if [[ -x build/app/korvent ]]; then
    exec build/app/korvent "$@"
fi
echo "build/app/korvent was not built" >&2
exit 1
