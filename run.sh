#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_missing_packages

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
if [[ -x build/app/korvent ]]; then
    # The pictures the build drew, unless the caller names another folder.
    export KORVENT_PICTURES="${KORVENT_PICTURES:-$PWD/build/pictures}"
    exec build/app/korvent "$@"
fi
echo "The desktop program is not part of this build yet; build/cli/korvent-cli runs the calculations."
