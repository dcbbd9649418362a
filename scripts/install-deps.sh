#!/usr/bin/env bash
# Installs the Debian 12 packages that splinepad needs to build, run and test.
# Does nothing when they are all present. Run as root (or through sudo).
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgl-dev libx11-dev libxtst-dev fonts-dejavu-core
    libgtest-dev libbenchmark-dev libmpfr-dev libgmp-dev
    libfmt-dev libfast-float-dev nlohmann-json3-dev zlib1g-dev
    clang libclang-rt-14-dev
    emscripten nodejs node-acorn chromium
    xvfb xauth xdotool x11-utils imagemagick dbus-daemon at-spi2-core python3-pyatspi
    desktop-file-utils appstream dpkg-dev groff-base strace
    locales gettext python3 qt6-translations-l10n fonts-wqy-zenhei
)
# The browser tests' npm packages (web/tests/package-lock.json) come through npm: Debian's,
# unless a node from elsewhere brought its own.
command -v npm >/dev/null || packages+=(npm)
# Installed without their recommended packages: pdflatex for the formula's LaTeX test
# needs only the base (article, amsmath, Computer Modern); the recommends (lmodern,
# mupdf-tools, dvisvgm) would double its 124 MB.
bare=(texlive-latex-base)

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}
missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
missingBare=()
for p in "${bare[@]}"; do
    installed "$p" || missingBare+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missingBare[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]} ${missingBare[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
[ ${#missing[@]} -eq 0 ] \
    || DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}"
[ ${#missingBare[@]} -eq 0 ] \
    || DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
        --no-install-recommends "${missingBare[@]}"
