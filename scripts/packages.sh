# Debian packages the build, the tests and the program need; sourced by run.sh and test.sh.
korvent_packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev googletest libbenchmark-dev zlib1g-dev
    qt6-base-dev libgl-dev fonts-dejavu-core qt6-translations-l10n nlohmann-json3-dev
    libxlsxwriter-dev unzip poppler-utils dpkg-dev desktop-file-utils shared-mime-info
    help2man man-db bsdextrautils time
    # lrelease, which compiles the program's own Spanish texts for Qt's dialogs
    qt6-l10n-tools
    # Qt Charts; its CMake package needs Qt6OpenGL's, which Debian 12 ships apart
    qt6-charts-dev libqt6opengl6-dev
)

install_missing_packages() {
    local missing=()
    local p
    for p in "${korvent_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}
