#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds the browser edition (./web.sh) and Release
# in build-package, and writes the Debian package build-package/korvent_<version>_amd64.deb (the
# site in /usr/share/korvent/web) and the site alone as build-package/korvent-web-<version>.zip.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_missing_packages

./web.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVENT_BENCH=OFF \
    -DKORVENT_WEB_SITE="$PWD/build-web/site"
cmake --build build-package -j "$(nproc)"
(cd build-package && cpack -G DEB)
ls build-package/korvent_*.deb

# The site in a folder of its name, to unzip anywhere and open index.html; -X leaves out the
# extra attributes of the files, so that the same site gives the same zip.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)
install_missing_packages zip
zipped=build-package/korvent-web-$version.zip
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
cp -r build-web/site "$staging/korvent-web-$version"
rm -f "$zipped"
(cd "$staging" && zip -qrX - "korvent-web-$version") >"$zipped"
ls "$zipped"
